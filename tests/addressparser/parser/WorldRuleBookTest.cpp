#include "RuleTestSupport.h"

#include "addressparser/parser/AddressRuleRecognizer.h"
#include "addressparser/parser/RuleFileReader.h"
#include "addressparser/parser/WorldRuleBook.h"
#include "TestSupport.h"
#include "util/AppLogger.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

const QStringList kDocument{
    QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
    QStringLiteral("<rules>"),
    QStringLiteral("  <def name=\"ZIP4\">\\d{4}</def>"),
    QStringLiteral("  <re nr=\"1\" iso=\"G\">^({STR}\\p{L}+weg) ({STR_NR}\\d+)$</re>"),
    QStringLiteral("  <re nr=\"2\" iso=\"NL\" redef=\"true\">^({ZIP}{$ZIP4} ?[a-z]{2}) ({CITY}\\p{L}+)$</re>"),
    QStringLiteral("  <re nr=\"3\" iso=\"BE\" redef=\"true\">^({ZIP}{$ZIP4}) ({CITY}\\p{L}+)$</re>"),
    QStringLiteral("  <def name=\"ZIP4\">\\d{9}</def>"),
    QStringLiteral("  <re nr=\"4\" iso=\"NL\">^Postbus ({PO_BOX}\\d+)$</re>"),
    QStringLiteral("</rules>"),
};
const QByteArray kIndex = "-\n-\nD\nR G\nR NL\nR BE\nD\nR NL\n-\n";

QStringList numbers(const AddressRuleList& rules)
{
    QStringList out;
    for (const auto& rule : rules)
        out.append(rule->nr());
    return out;
}

class WorldRuleBookTest : public ruletest::LoggedRuleTest {};

} // namespace

// Read by country or whole, the rules are the same, in file order, and the
// macros count as in the whole file (the first of a name).
TEST_F(WorldRuleBookTest, RulesOfTheAskedCountriesInFileOrderByCountryOrWhole)
{
    const QByteArray stored = ruletest::stored(kDocument).toLatin1();
    const WorldRuleBook byCountry(stored, kIndex);
    ASSERT_TRUE(byCountry.decodesByCountry());
    const QByteArray wrongIndex = "-\nD\nR NL\n";
    const WorldRuleBook whole(stored, wrongIndex);
    EXPECT_FALSE(whole.decodesByCountry());
    EXPECT_TRUE(logText().contains(QStringLiteral("read whole")));

    for (const WorldRuleBook* book : {&byCountry, &whole}) {
        EXPECT_EQ(numbers(book->rulesFor({})), QStringList{"1"});
        EXPECT_EQ(numbers(book->rulesFor({"NL"})), (QStringList{"1", "2", "4"}));
        EXPECT_EQ(numbers(book->rulesFor({"BE", "NL"})), (QStringList{"1", "2", "3", "4"}));
        EXPECT_EQ(numbers(book->all()), (QStringList{"1", "2", "3", "4"}));
        const auto nl = book->rulesFor({"NL"});
        const RegexMatch m = nl[1]->pattern().search(QStringLiteral("1012 AB Amsterdam"));
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(QStringLiteral("ZIP")), QStringLiteral("1012 AB"));
        EXPECT_EQ(nl[1]->iso(), QStringLiteral("NL"));
    }
}

// The build's list of line lengths finds the same lines as reading the file
// through; a list that does not add up to the file is not used, and one
// that adds up but cuts lines wrongly costs only the lines it cuts.
TEST_F(WorldRuleBookTest, LineLengthsFindTheLinesWithoutReadingTheFile)
{
    const QByteArray stored = ruletest::stored(kDocument).toLatin1();
    QList<qsizetype> lengths;
    for (const QByteArray& line : stored.split('\n'))
        if (!line.isEmpty())
            lengths.append(line.size() - 1); // without the CR
    const auto listOf = [](const QList<qsizetype>& ls) {
        QByteArray out;
        for (qsizetype l : ls)
            out += QByteArray::number(l) + '\n';
        return out;
    };
    QList<qsizetype> shifted = lengths;
    shifted[4] -= 3; // rule 2's line cut short, rule 3's begun early
    shifted[5] += 3;
    QList<qsizetype> tooLong = lengths;
    tooLong.last() += 1;
    const struct {
        QByteArray lengths;
        bool byLength;
        QStringList all;
    } cases[] = {
        {listOf(lengths), true, {"1", "2", "3", "4"}},
        {listOf(tooLong), false, {"1", "2", "3", "4"}},
        {QByteArray("12\nx\n"), false, {"1", "2", "3", "4"}},
        {listOf(shifted), true, {"1", "4"}},
    };
    for (const auto& c : cases) {
        const WorldRuleBook book(stored, kIndex, c.lengths);
        ASSERT_TRUE(book.decodesByCountry()) << c.lengths.constData();
        EXPECT_EQ(book.findsLinesByLength(), c.byLength) << c.lengths.constData();
        EXPECT_EQ(numbers(book.all()), c.all) << c.lengths.constData();
    }
}

TEST_F(WorldRuleBookTest, ALineThatDoesNotDecodeLeavesOnlyItsRuleOut)
{
    QString stored = ruletest::stored(kDocument);
    QStringList lines = stored.split(QStringLiteral("\r\n"));
    lines[4] = QStringLiteral("ZZ") + lines[4].mid(2); // rule 2
    const WorldRuleBook book(lines.join(QStringLiteral("\r\n")).toLatin1(), kIndex);
    EXPECT_EQ(numbers(book.rulesFor({"NL"})), (QStringList{"1", "4"}));
    EXPECT_TRUE(logText().contains(QStringLiteral("cannot be read; it is left out")));
}

TEST(WorldRuleBook, ShippedBookReadsByCountryAndKnowsEveryRuleOfTheFile)
{
    const WorldRuleBook& book = WorldRuleBook::shipped();
    EXPECT_TRUE(book.decodesByCountry());
    EXPECT_TRUE(book.findsLinesByLength());
    const AddressRuleList all = book.all();
    const AddressRuleList whole =
        RuleFileReader::readRuleResource(QStringLiteral("/orv2/addressparser/parser/res/ADR_WORLD.txt"));
    ASSERT_EQ(all.size(), whole.size());
    for (size_t i = 0; i < all.size(); i += 13) {
        EXPECT_EQ(all[i]->toString(), whole[i]->toString());
        EXPECT_EQ(all[i]->pattern().pattern(), whole[i]->pattern().pattern());
    }
}
