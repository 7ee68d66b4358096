// Whole parses through the controller as the main view runs them, for the
// results that only show once every stage has had its say.
#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/ParseController.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include "ParserTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::pair<const char*, const char*>>; // field id, value (null: absent)

// Runs one text through a complete parse and compares chosen fields of the record. Fields that an
// expectation does not list are not looked at, so a test has to name a field with a null value
// when it must stay empty.
class WholeParseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_store = parsertest::installWholeParseStore();
    }
    // Withdraws this test's store, so that a later test does not find its settings through the
    // process-wide one.
    void TearDown() override { PreferenceStoreFile::setPreferenceStoreForTesting(nullptr); }

    // Parses the text with a new controller and a new record, so nothing of an earlier call is
    // carried over except the settings in the store. A null expected value demands an empty field,
    // and the text is added to each failure message because many calls share one test.
    void check(bool international, const char* text, const Fields& expected)
    {
        // Written on every call, since the store lasts for the whole test and would otherwise keep
        // the variant of the previous call.
        m_store->setValue(QStringLiteral("parser.international.active"), international);
        ParseController controller(m_store.get());
        // Formats are off, so the expected values are the ones the parse itself leaves in the
        // record.
        controller.setApplyFormats(false);
        AddressVO record;
        record.setInputText(QString::fromUtf8(text));
        controller.run(&record, nullptr);
        for (const auto& [field, value] : expected) {
            const QString got = record.getField(QLatin1String(field));
            if (value)
                EXPECT_EQ(got, QString::fromUtf8(value)) << text << "\n  field " << field;
            else
                EXPECT_TRUE(got.isEmpty()) << text << "\n  field " << field << " = " << got.toStdString();
        }
    }

    // Declared before the store, so the work directory is set up first and is removed only after
    // the store member has let go of its object.
    testsupport::ScopedWorkDir m_dir;
    std::shared_ptr<PreferenceStore> m_store;
};

TEST_F(WholeParseTest, CountryFromMailAndWebSiteIgnoresLetterCase)
{
    for (bool international : {false, true}) {
        // The mail address keeps its capitals, while the web site below comes out in lower case.
        // The country must be found from the ending in both spellings.
        check(international, "Hans Meier\ninfo@EXAMPLE.DE",
              {{"AddressVO_Email", "info@EXAMPLE.DE"}, {"AddressVO_CountryISO", "DE"}});
        check(international, "Hans Meier\nWWW.BEISPIEL.AT",
              {{"AddressVO_Web_Site", "www.beispiel.at"}, {"AddressVO_CountryISO", "AT"}});
    }
}

TEST_F(WholeParseTest, GermanVariantAddressBlocks)
{
    // The country is named in the text, and the four-digit ZIP has to be accepted along with it.
    check(false, "Hans Meier\nBahnhofstrasse 41\n8001 Zürich\nSchweiz",
          {{"AddressVO_Zip", "8001"},
           {"AddressVO_City", "Zürich"},
           {"AddressVO_Country", "Schweiz"},
           {"AddressVO_CountryISO", "CH"},
           {"AddressVO_street1", "Bahnhofstrasse"},
           {"AddressVO_street1HouseNumber", "41"}});
    // The prefix "A-" yields the country and is cut from the ZIP, leaving 1010. The country name
    // is filled in although the text does not spell it out.
    check(false, "Hans Meier\nKärntner Ring 5\nA-1010 Wien",
          {{"AddressVO_Zip", "1010"}, {"AddressVO_City", "Wien"}, {"AddressVO_CountryISO", "AT"},
           {"AddressVO_Country", "Österreich"}});
    // The street name holds a number of its own: 17 stays in the name, and only the trailing 135
    // is the house number.
    check(false, "Hans Meier\nStraße des 17. Juni 135\n10623 Berlin",
          {{"AddressVO_street1", "Straße des 17. Juni"}, {"AddressVO_street1HouseNumber", "135"},
           {"AddressVO_Country", "Deutschland"}, {"AddressVO_CountryISO", "DE"}});
    // A five-digit ZIP means Germany only while no other country is known.
    check(false, "Jean Dupont\n12 rue de Rivoli\n75001 Paris\nFrankreich",
          {{"AddressVO_Zip", "75001"}, {"AddressVO_Country", "Frankreich"}, {"AddressVO_CountryISO", "FR"}});
}

TEST_F(WholeParseTest, InternationalVariantAddressForms)
{
    // None of these texts has a country line, so the country must come from the address itself.
    // Digits alone cannot settle it: 62704, 75008 and 00184 all have five, yet belong to US, FR
    // and IT.
    check(true, "John Smith\n2315 Wabash Ave\nSpringfield, IL 62704",
          {{"AddressVO_Zip", "62704"}, {"AddressVO_City", "Springfield"}, {"AddressVO_CountryISO", "US"}});
    check(true, "Mary Jones\n47 Old Street\nLondon EC1A 1BB",
          {{"AddressVO_Zip", "EC1A 1BB"}, {"AddressVO_City", "London"}, {"AddressVO_CountryISO", "GB"}});
    check(true, "Jan de Vries\nHerengracht 420\n1015 CS Amsterdam",
          {{"AddressVO_Zip", "1015 CS"}, {"AddressVO_City", "Amsterdam"}, {"AddressVO_CountryISO", "NL"}});
    check(true, "Jean Dupont\n48 rue du Faubourg Saint-Honoré\n75008 Paris",
          {{"AddressVO_Zip", "75008"}, {"AddressVO_City", "Paris"}, {"AddressVO_CountryISO", "FR"}});
    check(true, "Marco Rossi\nVia del Tritone 87\n00184 Roma",
          {{"AddressVO_Zip", "00184"}, {"AddressVO_City", "Roma"}, {"AddressVO_CountryISO", "IT"}});
}

TEST_F(WholeParseTest, PhoneInTheMobileRangeOfTheAddressCountryIsTheMobile)
{
    // The phone step reads the number before the address names France; a
    // German "06…" area code stays a landline, and so does a French number
    // that serves as phone and fax.
    check(true, "Jean Dupont\n48 rue du Faubourg Saint-Honoré\n75008 Paris\nTél. 06 12 34 56 78",
          {{"AddressVO_Mobile", "06 12 34 56 78"}, {"AddressVO_Phone", nullptr}});
    // With the country written out, the mobile is recognised in both variants; the text above,
    // without that line, is checked in the international one only.
    for (bool international : {false, true}) {
        check(international, "Jean Dupont\n48 rue du Faubourg Saint-Honoré\n75008 Paris\nFrankreich\nTél. 06 12 34 56 78",
              {{"AddressVO_Mobile", "06 12 34 56 78"}, {"AddressVO_Phone", nullptr}});
        // 069 also begins with 06, but with a German address the number must stay in the phone
        // field.
        check(international, "Hans Meier\nZeil 10\n60313 Frankfurt am Main\nTel. 069 123456",
              {{"AddressVO_Phone", "069 123456"}, {"AddressVO_Mobile", nullptr}});
        check(international, "Jean Dupont\n48 rue du Faubourg Saint-Honoré\n75008 Paris\nTél./Fax 06 12 34 56 78",
              {{"AddressVO_Phone", "06 12 34 56 78"}, {"AddressVO_Mobile", nullptr}});
    }
}

TEST_F(WholeParseTest, TheCountryDecidesTheGenderOfAnOpenFirstName)
{
    // The same first name gives different results by country: Andrea is "Herr" with an address in
    // Roma and "Frau" with one in München.
    check(true, "Jean Dupont\n48 rue du Faubourg Saint-Honoré\n75008 Paris", {{"AddressVO_Salutation", "Herr"}});
    check(true, "Andrea Rossi\nVia del Corso 12\n00186 Roma", {{"AddressVO_Salutation", "Herr"}});
    check(true, "Andrea Berger\nHauptstraße 5\n80331 München", {{"AddressVO_Salutation", "Frau"}});
    // Where the country does not decide, the salutation stays open.
    check(true, "Jean Miller\n12 High Street\nLondon SW1A 1AA", {{"AddressVO_Salutation", nullptr}});
}

TEST_F(WholeParseTest, EmployerAfterTheRoleThatTheMailDomainNames)
{
    for (bool international : {false, true}) {
        // "Lumen Analytics", without its blank and in lower case, is the domain name
        // lumenanalytics, which makes the part after the comma the company. The next text keeps
        // the same mail address and changes only that part, so the difference in result comes from
        // the match.
        check(international, "Priya Nair\nHead of Growth, Lumen Analytics\npriya@lumenanalytics.io",
              {{"AddressVO_Company", "Lumen Analytics"}, {"AddressVO_Job_Title", "Head of Growth"}});
        // A region after the comma is part of the role.
        check(international, "Priya Nair\nHead of Growth, EMEA\npriya@lumenanalytics.io",
              {{"AddressVO_Company", nullptr}, {"AddressVO_Job_Title", "Head of Growth, EMEA"}});
    }
}

TEST_F(WholeParseTest, RegisterAndVatOnOneLine)
{
    // One line feeds three fields. The label "USt-IdNr." and the dots between the parts are
    // dropped, but "HRB" stays in the register number.
    check(false, "Muster GmbH\nUSt-IdNr. DE123456789 · HRB 12345 · Amtsgericht München",
          {{"AddressVO_UST_NR", "DE123456789"},
           {"AddressVO_HandelsRegisterNr", "HRB 12345"},
           {"AddressVO_Amtsgericht", "München"}});
    // The blank within the number is closed, so "104 388" becomes 104388. The year in the line
    // above must not get into this field.
    check(false, "Muster GmbH\nGegründet Apr 2008\nRegistergericht München HRB 104 388",
          {{"AddressVO_HandelsRegisterNr", "HRB 104388"}});
}

TEST_F(WholeParseTest, InvisibleCharactersVanish)
{
    // A soft hyphen and a zero-width joiner are deleted, not turned into
    // visible characters.
    check(false, "Anna Mül\u00ADler\nMus\u200Dter GmbH",
          {{"AddressVO_First_Name", "Anna"}, {"AddressVO_Last_Name", "Müller"}, {"AddressVO_Company", "Muster GmbH"}});
}

TEST_F(WholeParseTest, SalutationLineWithTitle)
{
    // The text has a title but no form of address, and "Herr" is still expected in front of it.
    check(false, "Dr. Jürgen Oberländer\nKessler Maschinenbau AG",
          {{"AddressVO_Salutation", "Herr Dr."}, {"AddressVO_First_Name", "Jürgen"},
           {"AddressVO_Last_Name", "Oberländer"}});
    // The comparison is exact, including the two blanks between "Frau" and the title.
    check(false, "Frau Dr.-Ing. Anna Schmidt\nKessler Maschinenbau AG",
          {{"AddressVO_Salutation", "Frau  Dr.-Ing."}, {"AddressVO_First_Name", "Anna"},
           {"AddressVO_Last_Name", "Schmidt"}});
}

TEST_F(WholeParseTest, TableOfRecordsCutBySemicolonsGivesTheFirstPersonOnly)
{
    // Three people, one row each: none of the others' numbers may end up in
    // the first person's contact, whether or not the table is taken as flat.
    const char* const table = "Hans Meier;Hauptstr. 5;80331 München;089 123456\r\n"
                              "Eva Schulz;Ringweg 12;10115 Berlin;030 987654\r\n"
                              "Jan Ott;Am Markt 3;50667 Köln;0221 55555\r\n";
    // With this separator each row falls into name, street, ZIP with city, and phone.
    m_store->setValue(QStringLiteral("parser.part_separator"), QStringLiteral(";"));
    for (bool flat : {false, true}) {
        m_store->setValue(QStringLiteral("parser.flat_table"), flat);
        // The second phone, fax, mobile and pager are listed as empty because those are the places
        // where 030 987654 or 0221 55555 would show up if a later row leaked in.
        check(false, table,
              {{"AddressVO_Last_Name", "Meier"}, {"AddressVO_street1", "Hauptstr."}, {"AddressVO_City", "München"},
               {"AddressVO_Phone", "089 123456"}, {"AddressVO_Phone_2", nullptr}, {"AddressVO_Fax", nullptr},
               {"AddressVO_Mobile", nullptr}, {"AddressVO_Pager", nullptr}});
    }
}

} // namespace
