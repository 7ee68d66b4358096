/*
 * Runs small value and list helpers on fixed inputs and compares exact results, with one archive
 * lookup on a real zip file. The tests share no state and can run in any order. Where an argument
 * is refused, the message of the IllegalStateException is compared word for word, so rewording a
 * message in the helpers fails a test here. Several checks also keep an absent value apart from an
 * empty one, a difference that callers of the helpers can see.
 */
#include "ArchiveEntryLookup.h"
#include "IsoDateTimeFormat.h"
#include "JavaString.h"
#include "KeyValuePair.h"
#include "KvException.h"
#include "ObjectArrayList.h"
#include "TestSupport.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <zip.h>

TEST(KeyValuePairTest, EntryRules)
{
    const KeyValuePair a(QStringLiteral("a"), QVariant());
    EXPECT_EQ(a.toString(), QStringLiteral("[a=null]"));
    EXPECT_EQ(a, KeyValuePair(QStringLiteral("a"), QVariant()));
    // A null part adds 0 to the XOR of the two hashes, so this pair hashes like its key alone and
    // a pair of two nulls gives 0.
    EXPECT_EQ(a.hashCode(), JavaString::hashCode(QStringLiteral("a")));
    EXPECT_NE(a, KeyValuePair(QStringLiteral("a"), QStringLiteral("")));
    EXPECT_NE(a, KeyValuePair(QVariant(), QVariant()));
    EXPECT_EQ(KeyValuePair().toString(), QStringLiteral("[null=null]"));
    EXPECT_EQ(KeyValuePair().hashCode(), 0);

    KeyValuePair p(QStringLiteral("k"), 1);
    // setValue hands back the value it replaces, here the 1 given to the constructor.
    EXPECT_EQ(p.setValue(QStringLiteral("v")), QVariant(1));
    EXPECT_EQ(p.toString(), QStringLiteral("[k=v]"));
    // The hash follows the present value, so setValue changes it; a pair must not be altered while
    // it serves as a key in a hash table.
    EXPECT_EQ(p.hashCode(), JavaString::hashCode("k") ^ JavaString::hashCode("v"));
}

TEST(ObjectArrayListTest, ArrayOperations)
{
    const QStringList abc{"a", "b", "c"};
    EXPECT_EQ(ObjectArrayList::uniqueTexts({"b", "a", "b", "", "a", ""}), (QStringList{"b", "a", ""}));
    // An absent list stays absent, while an empty list or one with a single element gives an empty
    // list.
    EXPECT_FALSE(ObjectArrayList::withoutFirst(std::nullopt));
    EXPECT_EQ(ObjectArrayList::withoutFirst(QStringList{}), QStringList{});
    EXPECT_EQ(ObjectArrayList::withoutFirst(QStringList{"x"}), QStringList{});
    EXPECT_EQ(ObjectArrayList::withoutFirst(abc), (QStringList{"b", "c"}));
    EXPECT_EQ(ObjectArrayList::withoutLast(abc), (QStringList{"a", "b"}));
    EXPECT_FALSE(ObjectArrayList::withoutLast(std::nullopt));
    EXPECT_EQ(ObjectArrayList::append({}, "z"), QStringList{"z"});
    EXPECT_EQ(ObjectArrayList::append(abc, "z"), (QStringList{"a", "b", "c", "z"}));
    EXPECT_EQ(ObjectArrayList::prepend(abc, "z"), (QStringList{"z", "a", "b", "c"}));
    // Code-unit order: upper case before lower case, "B" before "a".
    EXPECT_EQ(ObjectArrayList::sortedTexts(QStringList{"b", "a", "B", QString::fromUtf8("ä")}),
              (QStringList{"B", "a", "b", QString::fromUtf8("ä")}));
    EXPECT_FALSE(ObjectArrayList::sortedTexts(std::nullopt));
    // A null element keeps its place as nullText(), so the result is as long as the input.
    EXPECT_EQ(ObjectArrayList::toTexts({QVariant(1), QVariant(), QVariant("s")}),
              (QStringList{"1", ObjectArrayList::nullText(), "s"}));
    // Unlike withoutFirst, withoutLast and sortedTexts, toList turns an absent list into an empty
    // one.
    EXPECT_EQ(ObjectArrayList::toList<QString>(std::nullopt), QStringList{});
    EXPECT_EQ(ObjectArrayList::ensureList<QString>(abc), abc);
    // fill overwrites the elements in place and keeps the length, hence the copy of the const
    // list.
    QStringList filled = abc;
    ObjectArrayList::fill(filled, QStringLiteral("q"));
    EXPECT_EQ(filled, (QStringList{"q", "q", "q"}));
}

TEST(ObjectArrayListTest, SubArrayBounds)
{
    const QStringList abc{"a", "b", "c"};
    // An end past the list is cut to its size: 1 to 10 over three elements yields indexes 1 and 2.
    EXPECT_EQ(ObjectArrayList::subArray(abc, 1, 10), (QStringList{"b", "c"}));
    EXPECT_EQ(ObjectArrayList::subArray(abc, 2, 2), QStringList{});
    EXPECT_EQ(ObjectArrayList::subArray(abc, 5, 9), QStringList{});
    // A start equal to the size is still accepted and yields nothing; 4 on the same list is
    // refused in the table below.
    EXPECT_EQ(ObjectArrayList::subArrayFrom(abc, 3), QStringList{});
    EXPECT_EQ(ObjectArrayList::subArrayFrom(abc, 1), (QStringList{"b", "c"}));
    // Rows with from set ignore end. The row with 0 and -1 also has start > end but expects the
    // message about end, so the sign checks must come before the comparison.
    const struct {
        int start, end;
        bool from;
        const char* message;
    } failures[] = {
        {-1, 2, false, "Assertion failed: start < 0"},
        {0, -1, false, "Assertion failed: end < 0"},
        {2, 1, false, "Assertion failed: start > end"},
        {-1, 0, true, "Assertion failed: start < 0"},
        {4, 0, true, "Assertion failed: start > end"},
    };
    for (const auto& f : failures) {
        try {
            if (f.from)
                ObjectArrayList::subArrayFrom(abc, f.start);
            else
                ObjectArrayList::subArray(abc, f.start, f.end);
            // Reached only when the call did not throw; the failure is recorded and the loop goes
            // on to the next row.
            ADD_FAILURE() << f.message;
        } catch (const IllegalStateException& e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(f.message));
        }
    }
}

TEST(IsoDateTimeFormatTest, LocalTimeAndAbsentDate)
{
    EXPECT_EQ(IsoDateTimeFormat::format(QDateTime(QDate(2024, 1, 5), QTime(7, 8, 9))),
              QStringLiteral("2024-01-05T07:08:09"));
    EXPECT_EQ(IsoDateTimeFormat::format(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 0))),
              QStringLiteral("1999-12-31T23:59:00"));
    try {
        // A default-constructed QDateTime is null, which must be refused rather than formatted.
        IsoDateTimeFormat::format(QDateTime());
        ADD_FAILURE();
    } catch (const IllegalStateException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Assertion failed: Value of Date is null."));
    }
}

TEST(ArchiveEntryLookupTest, ExactAndCaseBlindLookup)
{
    testsupport::ScopedWorkDir dir;
    const QByteArray path = dir.filePath("a.zip").toUtf8();
    int err = 0;
    zip_t* w = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(w, nullptr);
    // libzip adds the closing slash itself, so the entry is stored and later looked up as "Docs/".
    ASSERT_GE(zip_dir_add(w, "Docs", ZIP_FL_ENC_UTF_8), 0);
    for (const char* name : {"A.txt", "a.TXT", "Docs/Ü.txt"}) {
        // libzip does not copy this buffer and reads it only in zip_close, so the bytes must live
        // until then; string literals do. Each file simply contains its own name.
        zip_source_t* src = zip_source_buffer(w, name, strlen(name), 0);
        ASSERT_GE(zip_file_add(w, name, src, ZIP_FL_ENC_UTF_8), 0);
    }
    // The archive is written to disk here, so it has to succeed before the file is opened for
    // reading.
    ASSERT_EQ(zip_close(w), 0);

    zip_t* z = zip_open(path.constData(), ZIP_RDONLY, &err);
    ASSERT_NE(z, nullptr);
    // The case-blind rows reach beyond ASCII: "ü" in the wanted name has to match "Ü" in the
    // stored one.
    const struct {
        QString name;
        bool ignoreCase;
        QString found; // null: nothing
    } cases[] = {
        {"a.TXT", false, "a.TXT"},
        {"a.txt", false, QString()},
        {"a.txt", true, "A.txt"}, // the first in archive order
        {"docs/", true, QString()}, // directories never match case-blind
        {"Docs/", false, "Docs/"},
        {QString::fromUtf8("docs/ü.TXT"), true, QString::fromUtf8("Docs/Ü.txt")},
        {QString(), true, QString()},
        {QString(), false, QString()},
    };
    for (const auto& c : cases) {
        const auto entry = ArchiveEntryLookup::findEntry(z, c.name, c.ignoreCase);
        EXPECT_EQ(entry ? entry->name : QString(), c.found) << c.name.toStdString() << " " << c.ignoreCase;
    }
    zip_close(z);
}
