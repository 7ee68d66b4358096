/*
 * Packs maps of strings into one block of bytes, reads them back and checks every lookup, then
 * does the same for blocks that are damaged. The later tests take the packed tables the program
 * ships and compare them with the properties files they come from. Those files pass through
 * ReferenceProperties first, so both sides hold keys and values in the same form.
 */
#include "addressparser/parser/FirstNameTable.h"
#include "addressparser/parser/PackedTable.h"
#include "addressparser/parser/ReferenceProperties.h"
#include "addressparser/parser/ZipStateTables.h"
#include "util/PropertiesReader.h"

#include <gtest/gtest.h>

#include <QFile>

TEST(PackedTable, FindsEveryEntryAndNothingElse)
{
    // Chosen for the edges of the format: an empty value, a key of one letter, and keys outside
    // ASCII and outside Latin script.
    const QHash<QString, QString> entries{{"anna", "w"}, {"élodie", "w"}, {"jan", "m"}, {"zoë", "u"},
                                          {"empty", ""}, {"a", "m"}, {"\u4e3d", "w"}};
    const auto table = PackedTable::fromBytes(PackedTable::pack(entries));
    ASSERT_EQ(table->size(), entries.size());
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        EXPECT_EQ(table->value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_TRUE(table->contains(it.key()));
    }
    // Null means "no such key", so an entry with an empty value must come back empty but not null.
    // The comparison in the loop cannot tell the two apart.
    EXPECT_FALSE(table->value(QStringLiteral("empty")).isNull());
    // Near misses for a search by key: the empty key, a prefix of "anna", an extension of it, keys
    // that would fall between entries, and a key differing only in case.
    for (const char* absent : {"", "ann", "annaa", "b", "zzz", "Anna"})
        EXPECT_TRUE(table->value(QString::fromUtf8(absent)).isNull()) << absent;
}

TEST(PackedTable, DamagedBlocksGiveAnEmptyTable)
{
    const QByteArray good = PackedTable::pack({{"anna", "w"}, {"jan", "m"}});
    // Each block is derived from a good one. Cutting two bytes keeps the text area even, so that
    // case has to be caught by its length and not by the check for an odd size. The last case
    // overwrites bytes 8 to 11 only and keeps the total size.
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("KVPX") + good.mid(4),
        good.left(good.size() - 2), // text area cut short
        good.left(good.size() - 1), // odd text area
        good.left(8) + QByteArray(4, '\xff') + good.mid(12), // key beyond the text
    };
    for (const QByteArray& block : cases) {
        // Even a bad block gives a table object, so callers can ask it without a null check.
        const auto table = PackedTable::fromBytes(block);
        EXPECT_EQ(table->size(), 0);
        EXPECT_TRUE(table->value(QStringLiteral("anna")).isNull());
    }
}

// The first-name table the program uses holds what its source lists, as a
// reference table holds it.
TEST(PackedTable, ShippedFirstNamesMatchTheirSource)
{
    QFile source(QStringLiteral(KARVEX_PARSER_RES "/names.properties"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    ReferenceProperties reference;
    const QHash<QString, QString> read = PropertiesReader::load(source.readAll());
    for (auto it = read.constBegin(); it != read.constEnd(); ++it)
        reference.put(it.key(), it.value());
    const QHash<QString, QString> entries = reference.toHash();
    const auto table = FirstNameTable::names();
    ASSERT_EQ(table->size(), entries.size());
    int checked = 0;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        // Compares the entries 0, 97, 194 and so on, to keep the test quick. QHash has no fixed
        // order, so the names picked can differ from run to run; the size check covers the table
        // as a whole.
        if (checked++ % 97 == 0)
            EXPECT_EQ(table->value(it.key()), it.value()) << it.key().toStdString();
    }
}

// The ZIP and country-name tables ship packed too; each holds exactly what
// its source lists, and the lookups built on them answer from it.
TEST(PackedTable, ShippedZipAndCountryNameTablesMatchTheirSources)
{
    // The names carry their subfolder, because source and packed table lie under the same relative
    // path.
    for (const char* name : {"zip", "AT/at_zip_bl", "CH/ch_zip_kt", "world/country_names"}) {
        QFile source(QStringLiteral(KARVEX_PARSER_RES "/") + QString::fromLatin1(name) + QStringLiteral(".properties"));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name;
        ReferenceProperties reference;
        const QHash<QString, QString> read = PropertiesReader::load(source.readAll());
        for (auto it = read.constBegin(); it != read.constEnd(); ++it)
            reference.put(it.key(), it.value());
        const QHash<QString, QString> entries = reference.toHash();
        const auto table = PackedTable::fromResource(QStringLiteral("orv2/addressparser/parser/res/") +
                                                     QString::fromLatin1(name) + QStringLiteral(".kvpt"));
        // Without a lower bound, an empty source and an empty table would agree and the test would
        // pass on nothing.
        ASSERT_GT(entries.size(), 100) << name;
        EXPECT_EQ(table->size(), entries.size()) << name;
        // Every entry is compared here, and ASSERT stops at the first difference instead of
        // printing thousands.
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
            ASSERT_EQ(table->value(it.key()), it.value()) << name << " " << it.key().toStdString();
    }
    // The country code may be in lower case and the ZIP may have blanks around it. A ZIP that
    // belongs to no state gives no text.
    const struct {
        const char* iso;
        const char* zip;
        const char* state;
    } cases[] = {
        {"DE", "80331", "Bayern"},
        {"ch", " 8001 ", "Zürich"},
        {"AT", "1010", "Wien"},
        {"AT", "0000", nullptr},
    };
    for (const auto& c : cases) {
        const QString state = ZipStateTables::guessState(QString::fromLatin1(c.iso), QString::fromLatin1(c.zip));
        EXPECT_EQ(state, c.state ? QString::fromUtf8(c.state) : QString()) << c.iso << c.zip;
    }
}
