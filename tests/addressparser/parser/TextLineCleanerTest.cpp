/*
 * Checks the clean-up of raw address text: splitting it into lines, finding the separator between
 * labels and values, and removing mail quote marks and address labels. The helpers are static
 * calls without shared state, so each expectation stands alone. Much of it concerns the borderline
 * between an empty result and a null one.
 */
#include "addressparser/parser/AddressLabelStripper.h"
#include "addressparser/parser/LeadingQuoteRemover.h"
#include "addressparser/parser/TextLineCleaner.h"

#include "ParserTestSupport.h"

#include <gtest/gtest.h>

namespace {

using parsertest::show;

TEST(TextLineCleanerTest, SplitLinesAndSeparators)
{
    // Lines are trimmed, and blank ones are dropped along with their CR LF, so the indices of the
    // result need not match those of the text.
    EXPECT_EQ(TextLineCleaner::splitLines(QStringLiteral("  Name: Hans\r\n\r\n   Ort = Berlin \r\n")),
              (QStringList{QStringLiteral("Name: Hans"), QStringLiteral("Ort = Berlin")}));
    EXPECT_TRUE(TextLineCleaner::splitLines(QStringLiteral(" \n \r\n ")).isEmpty());
    EXPECT_TRUE(TextLineCleaner::splitLines(QString()).isEmpty());

    EXPECT_EQ(TextLineCleaner::countSeparatorLines({QStringLiteral("a: b"), QStringLiteral("c: d"), QStringLiteral("e - f")}),
              QStringLiteral(":"));
    // One line each is a tie, and the colon wins it. The equals sign has to lead, as with two
    // lines against one below.
    EXPECT_EQ(TextLineCleaner::countSeparatorLines({QStringLiteral("a = b"), QStringLiteral("c: d")}), QStringLiteral(":"));
    EXPECT_EQ(TextLineCleaner::countSeparatorLines({QStringLiteral("a = b"), QStringLiteral("c = d"), QStringLiteral("e: f")}),
              QStringLiteral("="));
    EXPECT_TRUE(TextLineCleaner::countSeparatorLines({QStringLiteral("abc")}).isNull());
    EXPECT_TRUE(TextLineCleaner::countSeparatorLines({}).isNull());

    // Letters beyond ASCII count too, so "ä" stays while "--" goes.
    EXPECT_EQ(TextLineCleaner::keepLinesWithLetterOrDigit({QStringLiteral("--"), QStringLiteral("ä"), QStringLiteral("7")}),
              (QStringList{QStringLiteral("ä"), QStringLiteral("7")}));
}

TEST(TextLineCleanerTest, LeadingQuotes)
{
    struct Case {
        const char* text;
        const char* result;
    } cases[] = {
        {"> > Hans Meier", "Hans Meier"},
        {">> Hans Meier", "Hans Meier"},
        {"&gt; &gt; Hans Meier", "Hans Meier"},
        {"| , ; > Muster GmbH", "Muster GmbH"},
        {"  Preis > 5 Euro ", "Preis > 5 Euro"},
        {"- Punkt", "- Punkt"},
        {"-- ", "--"},
        {"--- Original Message ---", "-"},
        {"> ---------", "-"},
        {"> > >", "-"},
        {"   ", "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(show(LeadingQuoteRemover::removeLeadingQuotes(QString::fromUtf8(c.text))), QString::fromUtf8(c.result))
            << c.text;

    const QStringList cleaned = LeadingQuoteRemover::removeFromLines(
        {QStringLiteral("> Hans"), QStringLiteral(""), QStringLiteral(">>"), QString(), QStringLiteral("Ort")});
    // Five lines go in and four come out: ">>" and the null line together leave a single null
    // entry, while the empty line keeps its place.
    ASSERT_EQ(cleaned.size(), 4);
    EXPECT_EQ(cleaned[0], QStringLiteral("Hans"));
    EXPECT_EQ(cleaned[1], QStringLiteral(""));
    EXPECT_TRUE(cleaned[2].isNull());
    EXPECT_EQ(cleaned[3], QStringLiteral("Ort"));
}

TEST(TextLineCleanerTest, AddressLabels)
{
    // Labels are removed repeatedly and in any case, but only at the start: the same label at the
    // end of a line stays. A line that is nothing but a label becomes null, not empty.
    EXPECT_EQ(AddressLabelStripper::strip(QStringLiteral("Anschrift: Adresse: Hauptstraße 5")), QStringLiteral("Hauptstraße 5"));
    EXPECT_EQ(AddressLabelStripper::strip(QStringLiteral("ADDRESS: 1 Main St")), QStringLiteral("1 Main St"));
    EXPECT_EQ(AddressLabelStripper::strip(QStringLiteral("Hauptstraße 5 Anschrift:")), QStringLiteral("Hauptstraße 5 Anschrift:"));
    EXPECT_TRUE(AddressLabelStripper::strip(QStringLiteral("Anschrift:")).isNull());
    EXPECT_TRUE(AddressLabelStripper::strip(QString()).isNull());
}

} // namespace
