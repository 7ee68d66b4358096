/*
 * Checks how DatabaseMappingStore turns a list of field holders into one enciphered XML document
 * in a PreferenceStore, and back. Each test makes its own store and hands it to the static calls.
 * Writing and reading reduce the database name to a key first; the reader answers with an
 * optional, which is empty when there is no usable document.
 */
#include "addressparser/export/DatabaseMappingStore.h"
#include "TestFiles.h"
#include "TestSupport.h"
#include "util/AppLogger.h"
#include "util/CryptoLibrary.h"
#include "util/PreferenceStore.h"

#include <gtest/gtest.h>

namespace {

using Holders = std::vector<AddressFieldHolder>;

// One line per holder, such as F1|Surname|AddressVO_Last_Name, so that a whole list compares in
// one step. Null and empty parts look alike here; the stored document shows the difference.
QStringList describe(const Holders& holders)
{
    QStringList out;
    for (const AddressFieldHolder& h : holders)
        out.append(h.getId() + QLatin1Char('|') + h.getLabel() + QLatin1Char('|') + h.getValue());
    return out;
}

// The plain document stored under `key`, deciphered by the cipher alone.
QString storedDocument(PreferenceStore& store, const QString& key)
{
    return CryptoLibrary::getInstance()->decryptText(store.getString(key));
}

TEST(DatabaseMappingStoreTest, KeyIsTheNameWithoutWhiteSpace)
{
    PreferenceStore store;
    DatabaseMappingStore::writeMapping(QStringLiteral("My Data Base"),
                                       {AddressFieldHolder("F1", "Surname", "AddressVO_Last_Name")}, store);
    EXPECT_EQ(store.preferenceNames(), QStringList{QStringLiteral("MyDataBase")});
    // Double blanks, a tab and U+2028 (a line separator) all fall away, so the three spellings
    // lead to the one entry MyDataBase.
    for (const QString& name : {QStringLiteral("My  Data  Base"), QStringLiteral("My\tData\u2028Base"),
                                QStringLiteral("MyDataBase")}) {
        const auto read = DatabaseMappingStore::readMapping(name, store);
        ASSERT_TRUE(read) << name.toStdString();
        EXPECT_EQ(describe(*read), QStringList{QStringLiteral("F1|Surname|AddressVO_Last_Name")});
    }
    // A no-break space is no white space for the key.
    EXPECT_EQ(DatabaseMappingStore::keyOf(QStringLiteral("A\u00A0B \x1F" "C")), QStringLiteral("A\u00A0BC"));
    EXPECT_EQ(DatabaseMappingStore::keyOf(QStringLiteral(" \t ")), QStringLiteral(""));

    // Removal takes the name as it stands: with its blanks it finds no entry, and the mapping
    // under MyDataBase survives until the key itself is given.
    DatabaseMappingStore::removeMapping(QStringLiteral("My Data Base"), store);
    EXPECT_TRUE(DatabaseMappingStore::readMapping(QStringLiteral("MyDataBase"), store));
    DatabaseMappingStore::removeMapping(QStringLiteral("MyDataBase"), store);
    EXPECT_FALSE(DatabaseMappingStore::readMapping(QStringLiteral("MyDataBase"), store));
    EXPECT_TRUE(store.preferenceNames().isEmpty());
}

TEST(DatabaseMappingStoreTest, WritesMappedHoldersAndReadsOnlyCompleteOnes)
{
    PreferenceStore store;
    // Each entry but the first and last has one part null or empty. The two differ in the stored
    // text: a null value drops the whole field, another null part drops its attribute, and an
    // empty part is written as an empty attribute.
    const Holders holders = {
        AddressFieldHolder("F1", "Surname", "AddressVO_Last_Name"),
        AddressFieldHolder("F2", "Unmapped", QString()),
        AddressFieldHolder(QString(), "No id", "AddressVO_City"),
        AddressFieldHolder("F4", QString(), "AddressVO_Zip"),
        AddressFieldHolder("F5", "", "AddressVO_Fax"),
        AddressFieldHolder("F6", "Empty value", ""),
        AddressFieldHolder("F7", "Given name", "AddressVO_First_Name"),
    };
    DatabaseMappingStore::writeMapping(QStringLiteral("db"), holders, store);
    const QString document = storedDocument(store, QStringLiteral("db"));
    EXPECT_EQ(document, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<DATABASE_MAPPING>\r\n"
                                       "<FIELD ID=\"F1\" KEY=\"Surname\" VALUE=\"AddressVO_Last_Name\"/>\r\n"
                                       "<FIELD KEY=\"No id\" VALUE=\"AddressVO_City\"/>\r\n"
                                       "<FIELD ID=\"F4\" VALUE=\"AddressVO_Zip\"/>\r\n"
                                       "<FIELD ID=\"F5\" KEY=\"\" VALUE=\"AddressVO_Fax\"/>\r\n"
                                       "<FIELD ID=\"F6\" KEY=\"Empty value\" VALUE=\"\"/>\r\n"
                                       "<FIELD ID=\"F7\" KEY=\"Given name\" VALUE=\"AddressVO_First_Name\"/>\r\n"
                                       "</DATABASE_MAPPING>"));
    const auto read = DatabaseMappingStore::readMapping(QStringLiteral("db"), store);
    ASSERT_TRUE(read);
    // Six fields were written, yet only F1 and F7 come back: the reader passes over a field with a
    // missing ID, a missing or empty KEY, or an empty VALUE.
    EXPECT_EQ(describe(*read), (QStringList{QStringLiteral("F1|Surname|AddressVO_Last_Name"),
                                            QStringLiteral("F7|Given name|AddressVO_First_Name")}));
}

TEST(DatabaseMappingStoreTest, EmptyAndMissingMappings)
{
    PreferenceStore store;
    EXPECT_FALSE(DatabaseMappingStore::readMapping(QStringLiteral("never"), store));

    DatabaseMappingStore::writeMapping(QStringLiteral("empty"), {}, store);
    const auto empty = DatabaseMappingStore::readMapping(QStringLiteral("empty"), store);
    // A mapping without fields still counts as a mapping: the optional is set and holds an empty
    // list, unlike the name that was not written.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    DatabaseMappingStore::writeMapping(QStringLiteral("unmapped"), {AddressFieldHolder("F1", "x", QString())}, store);
    const auto unmapped = DatabaseMappingStore::readMapping(QStringLiteral("unmapped"), store);
    ASSERT_TRUE(unmapped);
    EXPECT_TRUE(unmapped->empty());
}

TEST(DatabaseMappingStoreTest, SpecialCharactersRoundTrip)
{
    PreferenceStore store;
    // An XML parser turns a raw tab or line break in an attribute into a blank, so these come back
    // only if the writer escapes them, as it must the quote, ampersand and opening angle bracket.
    // The blank at the end catches trimming.
    const QString odd = QStringLiteral("a\"b'c&d<e>f\tg\nh\r\ni ");
    DatabaseMappingStore::writeMapping(QStringLiteral("db"), {AddressFieldHolder(odd, odd + "1", odd + "2")}, store);
    const auto read = DatabaseMappingStore::readMapping(QStringLiteral("db"), store);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->at(0).getId(), odd);
    EXPECT_EQ(read->at(0).getLabel(), odd + "1");
    EXPECT_EQ(read->at(0).getValue(), odd + "2");
}

TEST(DatabaseMappingStoreTest, NullNameAndDamagedValues)
{
    testsupport::ScopedWorkDir dir;
    AppLogger::setConsoleEnabled(false);
    AppLogger::setLogFilePath(dir.filePath("m.log"));
    PreferenceStore store;
    DatabaseMappingStore::writeMapping(QString(), {AddressFieldHolder("F1", "x", "y")}, store);
    EXPECT_TRUE(store.preferenceNames().isEmpty());
    EXPECT_FALSE(DatabaseMappingStore::readMapping(QString(), store));

    // Two kinds of damage: text that cannot be deciphered, and text that deciphers to XML with an
    // unclosed root. Either yields no mapping, and no exception reaches the caller.
    store.putValue(QStringLiteral("MyDataBase"), QStringLiteral("not cipher text"));
    EXPECT_FALSE(DatabaseMappingStore::readMapping(QStringLiteral("My Data Base"), store));
    store.putValue(QStringLiteral("Broken"), CryptoLibrary::getInstance()->encryptText(QStringLiteral("<DATABASE_MAPPING>")));
    EXPECT_FALSE(DatabaseMappingStore::readMapping(QStringLiteral("Broken"), store));
    AppLogger::setLogFilePath(QString());

    const QString log = QString::fromUtf8(testsupport::fileBytes(dir.filePath("m.log")));
    // Two entries for three failed reads: the null name is answered without an exception. The log
    // names the key, so a request for My Data Base appears as MyDataBase.
    EXPECT_EQ(log.count(QStringLiteral("Exception while")), 2) << log.toStdString();
    const QString first = QStringLiteral("Exception while reading KeyValuePairs of database=MyDataBase\nEx:SecurityException: Could not decrypt: ");
    EXPECT_TRUE(log.contains(first)) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Exception while reading KeyValuePairs of database=Broken\nEx:WorkbenchException")))
        << log.toStdString();
}

} // namespace
