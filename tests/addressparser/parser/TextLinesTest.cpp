/*
 * Fills lists of text lines, marks lines with classification codes and checks what printing,
 * cloning and comparing make of them. Each test builds its own lists, so the tests can run in any
 * order. Within a test, setLines comes first, because setCode works on a line fetched from the
 * list by getLine. Clones are checked by changing one side and looking at the other.
 */
#include "addressparser/parser/TextLines.h"
#include "util/KvException.h"

#include <gtest/gtest.h>

TEST(TextLinesTest, SetLinesTrimsAndDropsBlankAndNullTexts)
{
    TextLines lines;
    lines.setLines(QStringList{" a ", "", QString(), "\t", "b"});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.getLine(0)->getText(), "a");
    EXPECT_EQ(lines.getLine(1)->getText(), "b");
    EXPECT_TRUE(lines.getLine(0)->isUndefined());
    EXPECT_EQ(lines.firstUndefinedLine(), lines.getLine(0));
    EXPECT_THROW(lines.getLine(2), IndexOutOfBoundsException);
    EXPECT_THROW(lines.getLine(-1), IndexOutOfBoundsException);
}

TEST(TextLinesTest, TextFormUsesLabelsAndCodesWithoutLabel)
{
    TextLines lines;
    lines.setLines(QStringList{"X", "Y"});
    lines.setCode(lines.getLine(0), ClassifiedLine::Name);
    // Code 7 has no label, so the number itself is printed in its place.
    lines.setCode(lines.getLine(1), 7);
    EXPECT_EQ(lines.toString(), "name: X\n7: Y\n");
    EXPECT_EQ(TextLines().toString(), "");
    EXPECT_EQ(ClassifiedLine(QString()).toString(), "undefined: null");
    EXPECT_EQ(ClassifiedLine::labelOf(16), "UserDefinied: ");
    EXPECT_EQ(ClassifiedLine::labelOf(5), "5: ");
}

TEST(TextLinesTest, CloneIsIndependentOfItsSource)
{
    TextLines lines;
    lines.setLines(QStringList{"a", "b"});
    lines.setCode(lines.getLine(1), ClassifiedLine::Phone);
    auto copy = lines.clone();
    ASSERT_EQ(copy->size(), 2);
    EXPECT_TRUE(*copy == lines);
    // These are pointers: the contents are equal, but the copy has line objects of its own.
    EXPECT_NE(copy->getLine(0), lines.getLine(0));
    EXPECT_EQ(copy->getLine(1)->getCode(), ClassifiedLine::Phone);
    copy->setCode(copy->getLine(0), ClassifiedLine::Company);
    EXPECT_TRUE(lines.getLine(0)->isUndefined());
    lines.setCode(lines.getLine(1), ClassifiedLine::Email);
    EXPECT_EQ(copy->getLine(1)->getCode(), ClassifiedLine::Phone);
}

TEST(TextLinesTest, RefilledSnapshotEqualsAFreshClone)
{
    // A spare longer, shorter and as long as the source; codes and texts of
    // the spare must not survive, and only a spare nobody else holds is refilled.
    TextLines source;
    source.setLines(QStringList{"Acme GmbH", "Hauptstr. 1", "12345 Berlin"});
    source.setCode(source.getLine(0), ClassifiedLine::Company);
    source.setCode(source.getLine(2), ClassifiedLine::ZipCity);
    // The source has three lines, so these spares of five, one and three make the refill drop
    // lines, add lines and overwrite in place.
    for (const QStringList& old : {QStringList{"p", "q", "r", "s", "t"}, QStringList{"p"}, QStringList{"p", "q", "r"}}) {
        auto spare = std::make_shared<TextLines>();
        spare->setLines(old);
        for (int i = 0; i < spare->size(); ++i)
            spare->setCode(spare->getLine(i), ClassifiedLine::Phone);
        // Hash and address are taken before the spare is moved away, since the variable may no
        // longer be used to reach it afterwards.
        const int hashBefore = spare->hashCode();
        TextLines* const spareAddress = spare.get();
        auto copy = source.cloneReusing(std::move(spare));
        SCOPED_TRACE(old.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(copy.get(), spareAddress);
        EXPECT_EQ(copy->toString(), source.clone()->toString());
        EXPECT_EQ(copy->hashCode(), source.hashCode());
        EXPECT_NE(copy->hashCode(), hashBefore);
        copy->setCode(copy->getLine(1), ClassifiedLine::Street);
        EXPECT_TRUE(source.getLine(1)->isUndefined());
    }
    auto shared = std::make_shared<TextLines>();
    shared->setLines(QStringList{"held elsewhere"});
    // A second owner: refilling this object would change what the holder sees.
    const auto holder = shared;
    auto copy = source.cloneReusing(shared);
    EXPECT_NE(copy.get(), holder.get());
    EXPECT_EQ(holder->toString(), "undefined: held elsewhere\n");
    EXPECT_EQ(source.cloneReusing(nullptr)->toString(), source.toString());
}

TEST(TextLinesTest, LineEqualityIgnoresCodeAndAddressGroup)
{
    ClassifiedLine a("Text"), b("Text"), c("text");
    // Only b gets a code, so equality and hash must rest on the text, in which letter case counts.
    b.setCode(ClassifiedLine::Phone);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    EXPECT_FALSE(a == c);
    EXPECT_EQ(ClassifiedLine(QString()).hashCode(), 31);
    for (int code : {3, 4, 5, 8}) {
        a.setCode(code);
        EXPECT_TRUE(a.isAddress()) << code;
    }
    a.setCode(ClassifiedLine::PostBox);
    EXPECT_FALSE(a.isAddress());

    TextLines all;
    all.setLines(QStringList{"a"});
    all.setCode(all.getLine(0), ClassifiedLine::Name);
    EXPECT_EQ(all.firstUndefinedLine(), nullptr);
    EXPECT_TRUE(all.getUndefinedLines().empty());
    EXPECT_FALSE(all.hasUndefinedLines());
}
