/*
 * Checks how label names are mapped to address fields, through Extractor::autoMap on a list of
 * entries and through the string-list adapter ExtractorFieldAutoMapper, and how salutation words
 * are classified. The mapping tests mostly go through mapAll, which builds fresh entries, lets a
 * single autoMap call fill in their fields and returns these in input order. A name that finds no
 * field is expected as a null string, not merely an empty one.
 */
#include "addressparser/extractfields/AutoMapEntry.h"
#include "addressparser/extractfields/Extractor.h"
#include "addressparser/extractfields/ExtractorFieldAutoMapper.h"
#include "addressparser/extractfields/SalutationWordClassifier.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QStringList mapAll(const QStringList& names, const QStringList& preset = {})
{
    // Sized once up front: the pointers collected below refer to elements of this vector and would
    // dangle if it grew.
    std::vector<AutoMapEntry> entries(size_t(names.size()));
    QList<AutoMapEntry*> pointers;
    for (qsizetype i = 0; i < names.size(); ++i) {
        entries[size_t(i)].name = names.at(i);
        // preset may be shorter than names; the entries past its end keep their default field and
        // so count as not yet mapped.
        if (i < preset.size())
            entries[size_t(i)].field = preset.at(i);
        pointers.append(&entries[size_t(i)]);
    }
    Extractor::autoMap(pointers);
    QStringList fields;
    for (const AutoMapEntry& e : entries)
        fields.append(e.field);
    return fields;
}

TEST(AutoMap, EachNameAloneByPrefixInTableOrder)
{
    const struct {
        const char* name;
        const char* field; // nullptr: unmapped
    } cases[] = {
        {"Mobiltelefon", "AddressVO_Mobile"},
        {"Telefon", "AddressVO_Phone"},
        {"Telefax", "AddressVO_Fax"},
        {"Name", "AddressVO_Last_Name"},
        {"Full Name", "Extractor_Name"},
        {"Adresse", "Extractor_Address"},
        {"Address Line 1", "AddressVO_Street1_With_Number"},
        {"Position", "AddressVO_Postfach"},
        {"E-Mail Adresse", "AddressVO_Email"},
        {"  PLZ:", "AddressVO_Zip"},
        {"Stra\u00dfe", "AddressVO_Street1_With_Number"},
        {"Titel", nullptr},
        {"12-34", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const QString got = mapAll({QString::fromUtf8(c.name)}).first();
        EXPECT_EQ(got, c.field ? QString::fromLatin1(c.field) : QString()) << c.name;
        // QString compares null and empty as equal, so an unmapped name that came back as "" would
        // pass the check above.
        EXPECT_EQ(got.isNull(), c.field == nullptr) << c.name;
    }
    EXPECT_TRUE(mapAll({QString()}).first().isNull());
    EXPECT_EQ(Extractor::letterKey(QStringLiteral("E-Mail Adresse")), "emailadresse");
}

TEST(AutoMap, SecondPhoneAndEmailMoveToTheSecondField)
{
    // The third name returns to the first field instead of staying unmapped.
    EXPECT_EQ(mapAll({"Email", "E-Mail 2", "email3"}),
              (QStringList{"AddressVO_Email", "AddressVO_Email_2", "AddressVO_Email"}));
    EXPECT_EQ(mapAll({"Telefon", "Tel. privat", "Phone"}),
              (QStringList{"AddressVO_Phone", "AddressVO_Phone_2", "AddressVO_Phone"}));
    // Company has no second field to move to, so both names share the one.
    EXPECT_EQ(mapAll({"Firma", "Firma Zusatz"}), (QStringList{"AddressVO_Company", "AddressVO_Company"}));
}

TEST(AutoMap, EntriesMappedBeforeKeepTheirFieldAndBlockNothing)
{
    // Only the first entry is preset, and its field does not count as taken for "Telefon".
    EXPECT_EQ(mapAll({"Telefon privat", "Telefon"}, {"AddressVO_Phone"}),
              (QStringList{"AddressVO_Phone", "AddressVO_Phone"}));
    EXPECT_EQ(mapAll({"Telefon", "Fax"}, {"AddressVO_Pager"}), (QStringList{"AddressVO_Pager", "AddressVO_Fax"}));
    // Two calls never compete for a field.
    EXPECT_EQ(mapAll({"Telefon"}).first(), "AddressVO_Phone");
    EXPECT_EQ(mapAll({"Telefon"}).first(), "AddressVO_Phone");
}

TEST(AutoMap, ExportAdapterMapsAllNamesInOneCall)
{
    ExtractorFieldAutoMapper mapper;
    const QStringList got = mapper.autoMap({"EMAIL", "EMAIL2", "KUNDENNR"});
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(got.at(0), "AddressVO_Email");
    EXPECT_EQ(got.at(1), "AddressVO_Email_2");
    EXPECT_TRUE(got.at(2).isNull());
}

TEST(SalutationWords, Classify)
{
    // "Herr Dr." gives 0 although "Herr" alone gives 1, while "Prof. Dr." has its own code 5.
    const struct {
        const char* text;
        int code;
    } cases[] = {
        {" Dr. med.", 4}, {"Prof. Dr.", 5}, {"Herr", 1}, {"Herr Dr.", 0}, {"HERRN", 1}, {"mister", 1},
        {"Fr\u00e4ulein", 2}, {"Mrs", 2},   {"Ms.", 2},  {"   ", 0},      {"", 0},       {"DR", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SalutationWordClassifier::classify(QString::fromUtf8(c.text)), c.code) << c.text;
    EXPECT_EQ(SalutationWordClassifier::classify(QString()), 0);
}

} // namespace
