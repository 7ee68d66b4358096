/*
 * Checks how the text of a loaded list becomes table rows: lines are cut at a limit, a line is
 * split at a set of separator characters, and the fields are placed in columns. tableRow places
 * them by position, whereas viewRow splits at commas and lets the number of fields decide. Null
 * stands for a field that is not there, so several checks look at it apart from empty.
 */
#include "addressparser/input/lists/ListTableText.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

namespace {

// Numbers start at 1, so the last line carries the count itself, which the limit test uses.
QString numberedLines(int count)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("Name %1~#~Street %1\n").arg(i);
    return text;
}

} // namespace

// "~#~" means the characters ~ and #, not the sequence, so "A#B~C" gives three fields. Runs of
// separators count as one and empty fields vanish, but blanks around a field stay, and so does a
// CR before the LF.
TEST(ListTableTextTest, SplitAtAnyCharTakesTheSeparatorAsACharacterSet)
{
    struct Case {
        QString text;
        QString separators;
        QStringList expected;
    } cases[] = {
        {"A~#~B", "~#~", {"A", "B"}},
        {"A~#~~#~B", "~#~", {"A", "B"}},
        {"A#B~C", "~#~", {"A", "B", "C"}},
        {"~#~A", "~#~", {"A"}},
        {"A~#~", "~#~", {"A"}},
        {" A ~#~ B ", "~#~", {" A ", " B "}},
        {"one\r\n\n\ntwo\n", "\n", {"one\r", "two"}},
        {"a; b;;c", "; ", {"a", "b", "c"}},
        {"", "~#~", {}},
        {QString(), "~#~", {}},
        {"~#~#~", "~#~", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::splitAtAnyChar(c.text, c.separators), c.expected) << c.text.toStdString();
}

// Columns are trimmed and fields beyond the fourth get none, while fullText keeps every field
// untrimmed, joined by CR LF.
TEST(ListTableTextTest, TableRowKeepsFourTrimmedColumnsAndEveryFieldForTheParse)
{
    const auto four = ListTableText::tableRow("Müller GmbH~#~Hauptstr. 1~#~12345 Berlin~#~030 123", "~#~");
    ASSERT_TRUE(four);
    EXPECT_EQ(four->column1, "Müller GmbH");
    EXPECT_EQ(four->column2, "Hauptstr. 1");
    EXPECT_EQ(four->column3, "12345 Berlin");
    EXPECT_EQ(four->column4, "030 123");
    EXPECT_EQ(four->fullText, "Müller GmbH\r\nHauptstr. 1\r\n12345 Berlin\r\n030 123");

    // The empty field vanishes in the split, so "C" moves up into column 2. A field of blanks, as
    // in the "Meier" line below, survives the split and keeps its place.
    const auto cut = ListTableText::tableRow("A~#~~#~C", "~#~");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->column1, "A");
    EXPECT_EQ(cut->column2, "C");
    EXPECT_TRUE(cut->column3.isNull());
    EXPECT_TRUE(cut->column4.isNull());

    const auto six = ListTableText::tableRow("1~#~ 2 ~#~3~#~4~#~5~#~6", "~#~");
    ASSERT_TRUE(six);
    EXPECT_EQ(six->column2, "2");
    EXPECT_EQ(six->column4, "4");
    EXPECT_EQ(six->fullText, "1\r\n 2 \r\n3\r\n4\r\n5\r\n6") << "all six, untrimmed";

    const auto blank = ListTableText::tableRow("Meier~#~   ~#~Berlin", "~#~");
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->column2, "") << "a blanks-only field is an empty column";
    EXPECT_FALSE(blank->column2.isNull());
    EXPECT_EQ(blank->column3, "Berlin");

    EXPECT_FALSE(ListTableText::tableRow("~#~", "~#~"));
}

// Four fields are name, street, city and phone; three are name, city and phone. With two or five
// fields the whole line goes into the name, one field per line, leading blanks included. A blank
// street still counts as a field, so the line is read as four, but the street is null and left out
// of the text.
TEST(ListTableTextTest, ViewRowFillsColumnsByTheNumberOfFields)
{
    struct Case {
        QString line;
        QString name, street, city, phone, text;
    } cases[] = {
        {"Meier, Hauptstr. 1, 12345 Berlin, 030 123", "Meier", "Hauptstr. 1", "12345 Berlin", "030 123",
         "Meier\nHauptstr. 1\n12345 Berlin\n030 123\n"},
        {"Meier, 12345 Berlin, 030 123", "Meier", QString(), "12345 Berlin", "030 123", "Meier\n12345 Berlin\n030 123\n"},
        {"Meier, Hauptstr. 1", "Meier\n Hauptstr. 1", QString(), QString(), QString(), "Meier\n Hauptstr. 1\n"},
        {"Huber AG, Bahnhofstr. 2, 9000 St. Gallen, 071 1", "Huber AG", "Bahnhofstr. 2", "9000 St0 Gallen", "071 1",
         "Huber AG\nBahnhofstr. 2\n9000 St0 Gallen\n071 1\n"},
        {"Meier,   , 12345 Berlin, 030 123", "Meier", QString(), "12345 Berlin", "030 123", "Meier\n12345 Berlin\n030 123\n"},
        {"a, b, c, d, e", "a\n b\n c\n d\n e", QString(), QString(), QString(), "a\n b\n c\n d\n e\n"},
        {"   ", QString(), QString(), QString(), QString(), ""},
    };
    for (const Case& c : cases) {
        const auto row = ListTableText::viewRow(c.line);
        ASSERT_TRUE(row) << c.line.toStdString();
        EXPECT_EQ(row->getName(), c.name) << c.line.toStdString();
        EXPECT_EQ(row->getStreet().isNull(), c.street.isNull()) << c.line.toStdString();
        EXPECT_EQ(row->getStreet(), c.street) << c.line.toStdString();
        EXPECT_EQ(row->getCity(), c.city) << c.line.toStdString();
        EXPECT_EQ(row->getPhone(), c.phone) << c.line.toStdString();
        EXPECT_EQ(row->getText(), c.text) << c.line.toStdString();
    }
    EXPECT_FALSE(ListTableText::viewRow(",,"));
}

// The limit is inclusive: exactly that many lines are not cut, one more is. The flag starts as
// true, so false proves that it was written.
TEST(ListTableTextTest, LinesStopAtTheLimitAndTellWhetherTheyWereCut)
{
    for (int limit : {ListTableText::EXHIBITOR_TABLE_LIMIT, ListTableText::KLICKTEL_VIEW_LIMIT,
                      ListTableText::CSV_TABLE_LIMIT}) {
        bool cut = true;
        EXPECT_EQ(ListTableText::lines(numberedLines(limit), limit, &cut).size(), limit);
        EXPECT_FALSE(cut) << limit;
        const QStringList over = ListTableText::lines(numberedLines(limit + 1), limit, &cut);
        EXPECT_TRUE(cut) << limit;
        ASSERT_EQ(over.size(), limit);
        EXPECT_EQ(over.last(), QStringLiteral("Name %1~#~Street %1").arg(limit));
    }
    bool cut = true;
    EXPECT_TRUE(ListTableText::lines("\n\n\n", 1, &cut).isEmpty());
    EXPECT_FALSE(cut) << "blank lines do not count";
    EXPECT_EQ(ListTableText::lines("a\n\n\nb", 2, &cut), (QStringList{"a", "b"}));
    EXPECT_FALSE(cut);
}
