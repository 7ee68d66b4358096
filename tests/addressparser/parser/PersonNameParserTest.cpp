#include "addressparser/model/AddressVO.h"
#include "addressparser/model/ParserServices.h"
#include "addressparser/model/SalutationListStore.h"
#include "addressparser/parser/FirstNameSalutation.h"
#include "addressparser/parser/FirstNameTable.h"
#include "addressparser/parser/HiddenPatternExtractor.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "addressparser/parser/PersonNameParser.h"
#include "TestSupport.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

QString show(const QString& s)
{
    return s.isNull() ? QStringLiteral("-") : s;
}

class PersonNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_store = std::make_shared<PreferenceStore>();
        m_store->setValue(QStringLiteral("language"), QStringLiteral("de"));
        PreferenceStoreFile::setPreferenceStoreForTesting(m_store);
        PersonNameParser::setUserSalutations({});
    }
    void TearDown() override
    {
        PersonNameParser::setUserSalutations({});
        PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
    }

    /// Runs the step over the lines; returns it with its lines.
    std::pair<std::shared_ptr<PersonNameParser>, std::shared_ptr<TextLines>> run(int mode, const QStringList& texts)
    {
        auto lines = std::make_shared<TextLines>();
        lines->setLines(texts);
        auto step = std::make_shared<PersonNameParser>(nullptr);
        step->setMode(mode);
        step->parse(*lines);
        return {step, lines};
    }

    testsupport::ScopedWorkDir m_dir;
    std::shared_ptr<PreferenceStore> m_store;
};

TEST_F(PersonNameTest, SplitFullNameCases)
{
    struct Case {
        const char* text;
        bool ok;
        const char* first;
        const char* last;
    } cases[] = {
        {"Müller, Hans", true, "Hans", "Müller"},
        {"Müller, Hans Peter", true, "Hans Peter", "Müller"},
        {"Müller,", true, "Müller,", "-"},
        {"Hans Peter Müller", true, "Hans Peter", "Müller"},
        {"Ludwig van Beethoven", true, "Ludwig", "van Beethoven"},
        {"Anna de Souza", true, "Anna", "de Souza"},
        {"Ursula von der Leyen", true, "Ursula", "von der Leyen"},
        {"Karl Theodor zu Guttenberg", true, "Karl Theodor", "zu Guttenberg"},
        {"Max Mustermann, MBA", true, "Max", "Mustermann"},
        {"Mustermann, Max, PhD", true, "Max", "Mustermann"},
        {"Anna Schmidt, Dipl.-Ing.", true, "Anna", "Schmidt"},
        {"Hans Meier", true, "Hans", "Meier"},
        {"Hans", true, "Hans", "-"},
        // Known first names lead, the rest is a double last name.
        {"Carmen Soto Vidal", true, "Carmen", "Soto Vidal"},
        {"Peter J. Walsh", true, "Peter J.", "Walsh"},
        {"Xiu Ying Tan", true, "Xiu Ying", "Tan"},
        {"Marie De Wilde", true, "Marie", "De Wilde"},
        // Degrees after the name without a comma; a short last name stays.
        {"Emma Clarke BSc MRICS", true, "Emma", "Clarke"},
        {"Jia Hui Ma", true, "Jia Hui", "Ma"},
        // Breton and Romance particles after the first name.
        {"Yann Le Bihan", true, "Yann", "Le Bihan"},
        {"Chiara della Valle", true, "Chiara", "della Valle"},
        {"Anne de la Tour", true, "Anne", "de la Tour"},
        {"Eins Zwei Drei Vier Fünf", false, "-", "-"},
        {"   ", false, "-", "-"},
    };
    for (const Case& c : cases) {
        FirstNameSalutation name;
        EXPECT_EQ(PersonNameParser::splitFullName(QString::fromUtf8(c.text), name), c.ok) << c.text;
        EXPECT_EQ(show(name.firstName()), QString::fromUtf8(c.first)) << c.text;
        EXPECT_EQ(show(name.lastName()), QString::fromUtf8(c.last)) << c.text;
    }
}

TEST_F(PersonNameTest, SplitAcademicTitleCases)
{
    struct Case {
        const char* text;
        const char* salutation;
        const char* title;
        const char* line;
        const char* rest;
        bool found;
    } cases[] = {
        {"Frau Dr.-Ing. Anna Schmidt", "Frau", "Dr.-Ing.", "Frau  Dr.-Ing.", "Anna Schmidt", true},
        {"Diplom-Kaufmann Hans Meier", "-", "Diplom-Kaufmann", "Diplom-Kaufmann", "Hans Meier", true},
        {"Diplom Kaufmann Hans Meier", "-", "Diplom Kaufmann", "Diplom Kaufmann", "Hans Meier", true},
        {"Frau Diplom Kauffrau", "Frau", "Diplom Kauffrau", "Frau  Diplom Kauffrau", "", true},
        {"Dipl.-Ing. Thomas Brandner", "-", "Dipl.-Ing.", "Dipl.-Ing.", "Thomas Brandner", true},
        {"Dipl. Kfm. Thomas Brandner", "-", "Dipl. Kfm.", "Dipl. Kfm.", "Thomas Brandner", true},
        {"Hr. Prof. Dr. rer. nat. Hans Weber", "Herr", "Prof. Dr. rer. nat.", "Herr Prof. Dr. rer. nat.",
         "Hans Weber", true},
        {"Prof. Dr. med. dent. Eva Roth", "-", "Prof. Dr. med. dent.", "Prof. Dr. med. dent.", "Eva Roth", true},
        {"Mr. John Smith", "Mr.", "-", "Mr.", "John Smith", true},
        {"Frau Dr.", "Frau", "Dr.", "Frau  Dr.", "", true},
        {"Hans Meier", "-", "-", "-", "Hans Meier", false},
        // Degrees written before the name in other countries, with a dot or
        // without, are cut off the name but take no part in the salutation.
        {"Mgr. Jana Nováková", "-", "-", "-", "Jana Nováková", true},
        {"Ing. arch. Petr Svoboda", "-", "-", "-", "Petr Svoboda", true},
        {"dr hab. inż. Jan Kowalski", "-", "-", "-", "Jan Kowalski", true},
        {"Frau Mag. Eva Hollerer", "Frau", "-", "Frau", "Eva Hollerer", true},
        // The Dutch law degree is written small; capitalised it is "Mr.".
        {"mr. Eline Kuipers", "-", "-", "-", "Eline Kuipers", true},
    };
    // The second round gives what the first gave: a split once made is
    // kept for the text and handed out again.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            FirstNameSalutation name;
            const QString rest = PersonNameParser::splitAcademicTitle(QString::fromUtf8(c.text), name);
            EXPECT_EQ(show(name.salutation()), QString::fromUtf8(c.salutation)) << c.text;
            EXPECT_EQ(show(name.title()), QString::fromUtf8(c.title)) << c.text;
            EXPECT_EQ(show(name.salutationLine()), QString::fromUtf8(c.line)) << c.text;
            EXPECT_EQ(rest, QString::fromUtf8(c.rest)) << c.text;
            EXPECT_EQ(name.found, c.found) << c.text;
        }

        // Only the prefix after the salutation: no split at all.
        FirstNameSalutation name;
        EXPECT_TRUE(PersonNameParser::splitAcademicTitle(QStringLiteral("Frau Diplom"), name).isNull());
        EXPECT_TRUE(name.salutation().isNull());
        EXPECT_FALSE(name.found);
    }
}

TEST_F(PersonNameTest, SalutationFromFirstName)
{
    struct Case {
        const char* language;
        const char* first;
        const char* last;
        const char* titleLine; // salutation line and title before
        const char* salutation;
        const char* line;
    } cases[] = {
        {"de", "Anna", "Schmidt", nullptr, "Frau", "Frau"},
        {"en", "Anna", "Schmidt", nullptr, "Mrs.", "Mrs."},
        {"en", "Hans", "Meier", nullptr, "Mr.", "Mr."},
        {"de", "Hans-Peter", "Meier", nullptr, "Herr", "Herr"},
        {"de", "Hans Peter", "Meier", nullptr, "Herr", "Herr"},
        {"de", "Hans", "Meier", "Dr.", "Herr", "Herr Dr."},
        {"de", "Andrea", "Berg", nullptr, "-", "-"},     // both genders: no salutation
        {"de", "Xyzzyq", "Berg", nullptr, "-", "-"},     // unknown name
    };
    for (const Case& c : cases) {
        m_store->setValue(QStringLiteral("language"), QString::fromLatin1(c.language));
        FirstNameSalutation name;
        name.setFirstName(QString::fromUtf8(c.first));
        name.setLastName(QString::fromUtf8(c.last));
        if (c.titleLine) {
            name.setSalutationLine(QString::fromUtf8(c.titleLine));
            name.setTitle(QString::fromUtf8(c.titleLine));
        }
        name.getSalutation();
        EXPECT_EQ(show(name.salutation()), QString::fromUtf8(c.salutation)) << c.first << " " << c.language;
        EXPECT_EQ(show(name.salutationLine()), QString::fromUtf8(c.line)) << c.first << " " << c.language;
    }

    // An existing salutation line is left alone.
    FirstNameSalutation withWord;
    withWord.setFirstName(QStringLiteral("Hans"));
    withWord.setLastName(QStringLiteral("Meier"));
    withWord.setSalutationLine(QStringLiteral("Frau"));
    withWord.getSalutation();
    EXPECT_EQ(withWord.salutationLine(), QStringLiteral("Frau"));

    // One word only: it becomes the last name and gives no salutation.
    FirstNameSalutation single;
    single.setFirstName(QStringLiteral("Anna"));
    single.getSalutation();
    EXPECT_EQ(single.lastName(), QStringLiteral("Anna"));
    EXPECT_TRUE(single.firstName().isNull());
    EXPECT_TRUE(single.salutation().isNull());

    EXPECT_EQ(FirstNameTable::maleSalutation(QString()), QStringLiteral("Herr"));
    EXPECT_EQ(FirstNameTable::maleSalutation(QStringLiteral("de")), QStringLiteral("Herr"));
    EXPECT_EQ(FirstNameTable::maleSalutation(QStringLiteral("en")), QStringLiteral("Mr."));
    EXPECT_EQ(FirstNameTable::femaleSalutation(QStringLiteral("EN")), QStringLiteral("Mrs."));
    EXPECT_EQ(FirstNameTable::getGenderOfFirstName(QStringLiteral(" Anna ")), QStringLiteral("W"));
    EXPECT_TRUE(FirstNameTable::getGenderOfFirstName(QStringLiteral("12")).isNull());
}

TEST_F(PersonNameTest, ModeTwoTakesOnlyLinesWithSalutationOrTitle)
{
    auto [step, lines] = run(2, {QStringLiteral("Hans Meier"), QStringLiteral("Frau Dr.-Ing. Anna Schmidt")});
    EXPECT_EQ(lines->getLine(0)->getCode(), 0);
    EXPECT_EQ(lines->getLine(1)->getCode(), 1);
    EXPECT_EQ(step->name.salutationLine(), QStringLiteral("Frau  Dr.-Ing."));
    EXPECT_EQ(step->name.firstName(), QStringLiteral("Anna"));
    EXPECT_EQ(step->name.lastName(), QStringLiteral("Schmidt"));

    EXPECT_THROW(step->setMode(3), IllegalArgumentException);
}

TEST_F(PersonNameTest, RefusedLineLeavesNothingBehind)
{
    // "Frau 12345" carries a salutation but no name; it must not lend it to
    // the man named below.
    auto [step, lines] = run(1, {QStringLiteral("Frau 12345"), QStringLiteral("Hans Meier")});
    EXPECT_EQ(lines->getLine(0)->getCode(), 0);
    EXPECT_EQ(lines->getLine(1)->getCode(), 1);
    EXPECT_EQ(step->name.salutationLine(), QStringLiteral("Herr"));
    EXPECT_EQ(step->name.text, QStringLiteral("Hans Meier"));

    // No accepted line: the company stage changes nothing.
    auto [none, noLines] = run(2, {QStringLiteral("Frau 12345"), QStringLiteral("Hauptstraße 5")});
    AddressVO record;
    PersonNameParser::storeNameOrCompany(none->name, record, *noLines);
    EXPECT_TRUE(record.getField(QStringLiteral("AddressVO_Company")).isNull());
    EXPECT_TRUE(record.getField(QStringLiteral("AddressVO_Salutation")).isNull());
    EXPECT_EQ(noLines->getLine(0)->getCode(), 0);
}

TEST_F(PersonNameTest, NoiseAndSeparatorsAroundTheName)
{
    struct Case {
        QStringList lines;
        int nameLine;
        int code;
        const char* first;
        const char* last;
    } cases[] = {
        {{QStringLiteral("Mit freundlichen Grüßen"), QStringLiteral("i.A. Thomas Brandner")}, 1, 1, "Thomas", "Brandner"},
        {{QStringLiteral("Viele Grüße aus Hamburg"), QStringLiteral("Jens Köhler | Projektleiter")}, 1, 1, "Jens", "Köhler"},
        {{QStringLiteral("Best regards,"), QStringLiteral("Ansprechpartner: John Smith")}, 1, 1, "John", "Smith"},
        {{QStringLiteral("Landsberger Straße 302"), QStringLiteral("Max Muster <max@example.org>")}, 1, 0, "Max", "Muster"},
        {{QStringLiteral("Diese Nachricht enthält vertrauliche Informationen"), QStringLiteral("Eva Roth")}, 1, 1, "Eva", "Roth"},
    };
    for (const Case& c : cases) {
        auto [step, lines] = run(1, c.lines);
        // A name shown with its mail address leaves the line to the e-mail step.
        EXPECT_EQ(lines->getLine(c.nameLine)->getCode(), c.code) << c.lines.join(" / ").toStdString();
        EXPECT_EQ(show(step->name.firstName()), QString::fromUtf8(c.first));
        EXPECT_EQ(show(step->name.lastName()), QString::fromUtf8(c.last));
    }
    EXPECT_TRUE(HiddenPatternExtractor::cutLeadingNoise(QStringLiteral("Mit freundlichen Grüßen")).isNull());
    EXPECT_EQ(HiddenPatternExtractor::cutLeadingNoise(QStringLiteral("Best GmbH")), QStringLiteral("Best GmbH"));
}

// Which part of a line counts as noise before a name: where one listed word
// starts another ("Ansprechpartner", "Ansprechpartnerin"), with and without
// an optional leading word ("Med vänliga hälsningar"), and a name that only
// begins like a greeting ("Heike", "Hei").
TEST_F(PersonNameTest, LeadingNoiseCases)
{
    struct Case {
        const char* line;
        const char* rest; // nullptr: the whole line is noise
    } cases[] = {
        {"Ansprechpartnerin: Eva Roth", "Eva Roth"},
        {"Ansprechpartner: Ole Dahl", "Ole Dahl"},
        {"Persönlich haftender Gesellschafter: Jan Ohm", "Jan Ohm"},
        {"Gesetzlicher Vertreter: Karl Behr", "Karl Behr"},
        {"Il legale rappresentante: Marco Bianchi", "Marco Bianchi"},
        {"Legale rappresentante: Marco Bianchi", "Marco Bianchi"},
        {"Sales contact: Ann Lee", "Ann Lee"},
        {"Invoice address: Ann Lee", "Ann Lee"},
        {"i. A. Thomas Brandner", "Thomas Brandner"},
        {"Med vänliga hälsningar", nullptr},
        {"Vänliga hälsningar", nullptr},
        {"Com os melhores cumprimentos", nullptr},
        {"Melhores cumprimentos", nullptr},
        {"Mit besten Grüßen aus Köln", nullptr},
        {"Gruß", nullptr},
        {"Hi Tom,", nullptr},
        {"Liebe Frau Rainer", nullptr},
        {"Heike Brandt", "Heike Brandt"},
        {"Anna Schmidt", "Anna Schmidt"},
    };
    for (const Case& c : cases) {
        const QString rest = HiddenPatternExtractor::cutLeadingNoise(QString::fromUtf8(c.line));
        if (c.rest == nullptr)
            EXPECT_TRUE(rest.isNull()) << c.line << " -> " << rest.toStdString();
        else
            EXPECT_EQ(rest, QString::fromUtf8(c.rest)) << c.line;
    }
}

TEST_F(PersonNameTest, NameOrCompanyStage)
{
    struct Case {
        const char* text;
        int code;
        const char* company;
        const char* last;
        const char* salutation;
    } cases[] = {
        {"Schreinerei Holzwurm", 2, "Schreinerei Holzwurm", "-", "-"},
        // A company word makes a firm also of a known first name.
        {"Clara Stein Associates", 2, "Clara Stein Associates", "-", "-"},
        {"Chris Eubank", 1, "-", "Eubank", "Herr"},
        {"Frau Clara Stein", 1, "-", "Stein", "Frau"},
        {"Hans Meier", 1, "-", "Meier", "Herr"},
        {"Andrea Berg", 1, "-", "Berg", "-"},
        {"Kunde: Deutschland", 0, "-", "-", "-"}, // a country alone is no name line
        {"Name: Meier", 1, "-", "Meier", "-"},
        // A lone word without label, salutation or title is a heading.
        {"Meier", 0, "-", "-", "-"},
        {"Impressum", 0, "-", "-", "-"},
    };
    for (const Case& c : cases) {
        auto [step, lines] = run(1, {QString::fromUtf8(c.text)});
        AddressVO record;
        PersonNameParser::storeNameOrCompany(step->name, record, *lines);
        EXPECT_EQ(lines->getLine(0)->getCode(), c.code) << c.text;
        EXPECT_EQ(show(record.getField(QStringLiteral("AddressVO_Company"))), QString::fromUtf8(c.company)) << c.text;
        EXPECT_EQ(show(record.getField(QStringLiteral("AddressVO_Last_Name"))), QString::fromUtf8(c.last)) << c.text;
        EXPECT_EQ(show(record.getField(QStringLiteral("AddressVO_Salutation"))), QString::fromUtf8(c.salutation))
            << c.text;
    }
}

TEST_F(PersonNameTest, WhichLineNamesThePerson)
{
    struct Case {
        QStringList lines;
        bool companyKnown;
        int nameLine; // -1: none
        const char* first;
        const char* last;
    } cases[] = {
        {{QStringLiteral("IMPRESSUM"), QStringLiteral("Geschäftsführerin: Carla Nowotny")}, false, 1, "Carla", "Nowotny"},
        {{QStringLiteral("Herzlichst,"), QStringLiteral("Tobias"), QStringLiteral("Tobias Grün")}, false, 2, "Tobias", "Grün"},
        // A line with a legal form is no name, however name-like.
        {{QStringLiteral("Gerd Verwaltungs-GmbH"), QStringLiteral("Karin Vogel")}, false, 1, "Karin", "Vogel"},
        // An unknown first name yields to a later known one ...
        {{QStringLiteral("Kanton Thurgau"), QStringLiteral("Ines Albrecht")}, false, 1, "Ines", "Albrecht"},
        // ... is kept when nothing better follows and no company is known ...
        {{QStringLiteral("Grafikwerk Ostend")}, false, 0, "Grafikwerk", "Ostend"},
        // ... and is dropped once a company is known.
        {{QStringLiteral("Grafikwerk Ostend")}, true, -1, "-", "-"},
        // Titles the fixed lists lack never join the first name.
        {{QStringLiteral("Mag. (FH) Petra Huber")}, false, 0, "Petra", "Huber"},
        {{QStringLiteral("DI Dr. Stefan Lang")}, false, 0, "Stefan", "Lang"},
        {{QStringLiteral("Contact: Ms. Laura Finch, Key Account Manager")}, true, 0, "Laura", "Finch"},
        // A role written as the label of the name line.
        {{QStringLiteral("Sales Director: John Miller")}, false, 0, "John", "Miller"},
        {{QStringLiteral("Directeur commercial : Paul Martin")}, false, 0, "Paul", "Martin"},
        // After a role label an unknown first name makes no fallback person.
        {{QStringLiteral("Sales Director: Xqwert Brannigan")}, false, -1, "-", "-"},
        // A country alone is no person, whatever its words look like.
        {{QStringLiteral("Costa Rica")}, false, -1, "-", "-"},
    };
    for (const Case& c : cases) {
        auto lines = std::make_shared<TextLines>();
        lines->setLines(c.lines);
        PersonNameParser step(nullptr);
        step.setMode(1);
        step.setCompanyKnown(c.companyKnown);
        step.parse(*lines);
        const QString where = c.lines.join(QStringLiteral(" / "));
        for (int i = 0; i < lines->size(); ++i)
            EXPECT_EQ(lines->getLine(i)->getCode(), i == c.nameLine ? 1 : 0) << where.toStdString() << " line " << i;
        EXPECT_EQ(show(step.name.firstName()), QString::fromUtf8(c.first)) << where.toStdString();
        EXPECT_EQ(show(step.name.lastName()), QString::fromUtf8(c.last)) << where.toStdString();
    }
}

TEST_F(PersonNameTest, KnownPlaceAboveTheZipCityLineIsNoPerson)
{
    const QStringList texts{QStringLiteral("Santa Cruz"), QStringLiteral("1100-048 Lisboa")};
    for (const int zipCityCode : {int(ClassifiedLine::ZipCity), 0}) {
        auto lines = std::make_shared<TextLines>();
        lines->setLines(texts);
        lines->getLine(1)->setCode(zipCityCode);
        PersonNameParser step(nullptr);
        step.setMode(1);
        step.parse(*lines);
        // Only the ZIP/city line below makes the known place a district.
        const bool district = zipCityCode == ClassifiedLine::ZipCity;
        EXPECT_EQ(lines->getLine(0)->getCode(), district ? 0 : 1) << zipCityCode;
        EXPECT_EQ(show(step.name.lastName()), district ? QStringLiteral("-") : QStringLiteral("Cruz"))
            << zipCityCode;
    }
}

TEST_F(PersonNameTest, APracticeNamedBeforeThePersonsTitleIsTheCompany)
{
    EXPECT_EQ(PersonNameParser::practiceOfLine(QStringLiteral("Tierarztpraxis am Park Dr. Jonas Wirth")),
              QStringLiteral("Tierarztpraxis am Park Dr. Jonas Wirth"));
    EXPECT_EQ(PersonNameParser::practiceOfLine(QStringLiteral("Kanzlei Dr. Eva Roth")), QStringLiteral("Kanzlei Dr. Eva Roth"));
    // Words that name no practice, and a name without a title inside, give none.
    EXPECT_TRUE(PersonNameParser::practiceOfLine(QStringLiteral("Ansprechpartnerin Dr. Eva Roth")).isNull());
    EXPECT_TRUE(PersonNameParser::practiceOfLine(QStringLiteral("Dr. Eva Roth")).isNull());
    EXPECT_TRUE(PersonNameParser::practiceOfLine(QStringLiteral("Praxis Eva Roth")).isNull());
}

TEST_F(PersonNameTest, HungarianTextsWriteTheFamilyNameFirst)
{
    struct Case {
        QStringList lines;
        const char* first;
        const char* last;
    } cases[] = {
        {{"Üdvözlettel:", "Kovács Erzsébet", "kovacs.erzsebet@pelda-kft.hu"}, "Erzsébet", "Kovács"},
        {{"Üdvözlettel:", "Kovács Erzsébet", "Magyarország"}, "Erzsébet", "Kovács"},
        {{"Üdvözlettel:", "Kovács Erzsébet", "ügyvezető"}, "Erzsébet", "Kovács"},
        // A family name the table knows as a given name comes first as well;
        // a given name written first keeps its place.
        {{"Üdvözlettel:", "Nagy Zsuzsanna", "zs.nagy@pelda-kft.hu"}, "Zsuzsanna", "Nagy"},
        {{"Üdvözlettel:", "Erzsébet Kovács", "kovacs.erzsebet@pelda-kft.hu"}, "Erzsébet", "Kovács"},
        // Without a Hungarian line the order stays as written.
        {{"Kind regards", "Anna Kovács", "anna@example.com"}, "Anna", "Kovács"},
    };
    for (const Case& c : cases) {
        auto [step, lines] = run(1, c.lines);
        EXPECT_EQ(show(step->name.firstName()), QString::fromUtf8(c.first)) << c.lines.join(" / ").toStdString();
        EXPECT_EQ(show(step->name.lastName()), QString::fromUtf8(c.last)) << c.lines.join(" / ").toStdString();
    }
}

TEST_F(PersonNameTest, StreetThatAnEnglishTypeWordEndsIsNoPerson)
{
    // "Prince Sultan Road" reads as first names and a family name; a type
    // word that is a family name too keeps its line a name
    const struct {
        const char* line;
        const char* lastName;
    } cases[] = {{"Prince Sultan Road", "-"}, {"King Fahd Street", "-"}, {"Lois Lane", "Lane"}};
    for (const auto& c : cases) {
        auto lines = std::make_shared<TextLines>();
        lines->setLines({QString::fromUtf8(c.line)});
        PersonNameParser step(nullptr);
        step.setMode(1);
        step.parse(*lines);
        EXPECT_EQ(show(step.name.lastName()), QString::fromUtf8(c.lastName)) << c.line;
    }
}

TEST_F(PersonNameTest, SpanishNamesEndInTwoSurnames)
{
    struct Case {
        const char* text;
        bool twoSurnames;
        const char* first;
        const char* last;
    } cases[] = {
        // The middle word is known as a given name, but "-ez" marks a surname.
        {"Marta Sánchez Vidal", true, "Marta", "Sánchez Vidal"},
        {"Marta Sánchez Vidal", false, "Marta Sánchez", "Vidal"},
        // Four words: two given names, two surnames.
        {"Juan Carlos Ruiz Ortega", true, "Juan Carlos", "Ruiz Ortega"},
        // A given name in the middle stays one when nothing marks it.
        {"Ana Maria Vidal", true, "Ana Maria", "Vidal"},
        // A middle word the table gives the other gender, or a patronymic
        // "-iz", is a surname; a double given name of one gender stays.
        {"Álvaro Quintana Robles", true, "Álvaro", "Quintana Robles"},
        {"Luciana Becker Schmitt", true, "Luciana", "Becker Schmitt"},
        {"Alejandro Ruiz Méndez", true, "Alejandro", "Ruiz Méndez"},
        {"João Pedro Almeida", true, "João Pedro", "Almeida"},
        {"Ana Beatriz Souza", true, "Ana Beatriz", "Souza"},
        {"J. Ruiz Ortega", true, "J. Ruiz", "Ortega"},
    };
    for (const Case& c : cases) {
        FirstNameSalutation name;
        ASSERT_TRUE(PersonNameParser::splitFullName(QString::fromUtf8(c.text), name, c.twoSurnames)) << c.text;
        EXPECT_EQ(show(name.firstName()), QString::fromUtf8(c.first)) << c.text << " " << c.twoSurnames;
        EXPECT_EQ(show(name.lastName()), QString::fromUtf8(c.last)) << c.text << " " << c.twoSurnames;
    }

    struct Context {
        const char* line;
        bool spanish;
    } contexts[] = {
        {"marta.sanchez@ejemplo.es", true},
        {"www.ejemplo.com.mx", true},
        {"vendas@exemplo.com.br", true},
        {"España", true},
        {"28004 Madrid, Spain", true},
        {"info@example.co.uk", false},
        {"info@example.com", false},
        {"Tel. es geht", false},
        // A closing formula of the language, where nothing else tells it.
        {"Un saludo cordial,", true},
        {"Atenciosamente,", true},
        {"Cordiali saluti", false},
    };
    for (const Context& c : contexts) {
        TextLines lines;
        lines.setLines({QStringLiteral("Marta Sánchez Vidal"), QString::fromUtf8(c.line)});
        EXPECT_EQ(PersonNameParser::usesTwoSurnames(lines), c.spanish) << c.line;
    }
}

TEST_F(PersonNameTest, NamesInCapitalsAndWithNicknames)
{
    struct Case {
        QStringList lines;
        const char* first;
        const char* last;
        const char* salutation;
    } cases[] = {
        {{QStringLiteral("BRIDGET O'SULLIVAN")}, "BRIDGET", "O'SULLIVAN", "Frau"},
        {{QStringLiteral("Robert \"Bob\" Lindqvist")}, "Robert", "Lindqvist", "Herr"},
        {{QStringLiteral("Katharina „Kathi“ Brunner")}, "Katharina", "Brunner", "Frau"},
        {{QStringLiteral("Wilhelm (Willi) Rauch")}, "Wilhelm", "Rauch", "Herr"},
        // The French "M." before two words is Monsieur, before one an initial.
        {{QStringLiteral("M. Paul Girard")}, "Paul", "Girard", "Herr"},
        {{QStringLiteral("Frau M. Girard")}, "M.", "Girard", "Frau"},
    };
    for (const Case& c : cases) {
        auto [step, lines] = run(1, c.lines);
        const std::string where = c.lines.join(QStringLiteral(" / ")).toStdString();
        EXPECT_EQ(lines->getLine(0)->getCode(), 1) << where;
        EXPECT_EQ(show(step->name.firstName()), QString::fromUtf8(c.first)) << where;
        EXPECT_EQ(show(step->name.lastName()), QString::fromUtf8(c.last)) << where;
        EXPECT_EQ(show(step->name.salutation()), QString::fromUtf8(c.salutation)) << where;
    }
}

TEST_F(PersonNameTest, LabelledFormFieldsNameThePerson)
{
    struct Case {
        QStringList lines;
        int mode;
        const char* first;
        const char* last;
        const char* salutationLine;
        std::vector<int> nameLines; // the lines marked as the name
    } cases[] = {
        {{QStringLiteral("Anfrage über das Formular"), QStringLiteral("Anrede: Frau"), QStringLiteral("Vorname: Ines"),
          QStringLiteral("Nachname: Kerber")},
         2, "Ines", "Kerber", "Frau", {1, 2, 3}},
        // Any order; "Name" beside a first-name field is the last name.
        {{QStringLiteral("Name: Brenner"), QStringLiteral("Vorname: Jonas")}, 1, "Jonas", "Brenner", "Herr", {0, 1}},
        // "Nome" beside "Cognome" is the first name; form field names.
        {{QStringLiteral("Cognome: Bassi"), QStringLiteral("Nome: Elena")}, 2, "Elena", "Bassi", "Frau", {0, 1}},
        {{QStringLiteral("first_name: Megan"), QStringLiteral("last_name: Doyle")}, 2, "Megan", "Doyle", "Frau", {0, 1}},
        // Bilingual labels, particles kept whole, names the table lacks.
        {{QStringLiteral("Prénom / First name: Margaux"), QStringLiteral("Nom / Last name: Le Floch")},
         2, "Margaux", "Le Floch", "Frau", {0, 1}},
        {{QStringLiteral("Voornaam: Xqwert"), QStringLiteral("Achternaam: van der Berg")}, 1, "Xqwert", "van der Berg",
         "-", {0, 1}},
        // One field for the whole name, reversed where the label says so.
        {{QStringLiteral("Vorname / Nachname: Jonas Brenner")}, 2, "Jonas", "Brenner", "Herr", {0}},
        {{QStringLiteral("Name, Vorname: Brenner Jonas")}, 2, "Jonas", "Brenner", "Herr", {0}},
        {{QStringLiteral("Imię i nazwisko: Marek Zieliński")}, 2, "Marek", "Zieliński", "Herr", {0}},
        // Titles complete the salutation; unknown salutation words stay.
        {{QStringLiteral("Titel: Prof. Dr."), QStringLiteral("Vorname: Jonas"), QStringLiteral("Nachname: Brenner")},
         2, "Jonas", "Brenner", "Herr Prof. Dr.", {0, 1, 2}},
        {{QStringLiteral("Anrede: Frau"), QStringLiteral("Titel: Mag."), QStringLiteral("Vorname: Ines"),
          QStringLiteral("Nachname: Kerber")},
         2, "Ines", "Kerber", "Frau Mag.", {0, 1, 2, 3}},
        {{QStringLiteral("Title: Ms"), QStringLiteral("Given name: Ines"), QStringLiteral("Surname: Kerber")},
         2, "Ines", "Kerber", "Ms", {0, 1, 2}},
        // "Title" holding a job title is not the salutation.
        {{QStringLiteral("Title: Head of Sales"), QStringLiteral("First name: Jonas"), QStringLiteral("Last name: Brenner")},
         2, "Jonas", "Brenner", "Herr", {1, 2}},
        // Placeholders and values that are no names are passed over.
        {{QStringLiteral("Vorname: -"), QStringLiteral("Nachname: 12345"), QStringLiteral("Ines Kerber")}, 1, "Ines",
         "Kerber", "Frau", {2}},
        // A lone "Name:" is read as any other name line; "Name der Firma" is no name label.
        {{QStringLiteral("Name der Firma: Brenner Bau"), QStringLiteral("Name: Jonas Brenner")}, 1, "Jonas", "Brenner",
         "Herr", {1}},
    };
    for (const Case& c : cases) {
        auto [step, lines] = run(c.mode, c.lines);
        const std::string where = c.lines.join(QStringLiteral(" / ")).toStdString();
        EXPECT_EQ(show(step->name.firstName()), QString::fromUtf8(c.first)) << where;
        EXPECT_EQ(show(step->name.lastName()), QString::fromUtf8(c.last)) << where;
        EXPECT_EQ(show(step->name.salutationLine()), QString::fromUtf8(c.salutationLine)) << where;
        for (int i = 0; i < lines->size(); ++i) {
            const bool marked = std::find(c.nameLines.begin(), c.nameLines.end(), i) != c.nameLines.end();
            EXPECT_EQ(lines->getLine(i)->getCode(), marked ? 1 : 0) << where << " line " << i;
        }
    }

    // The stage keeps a labelled name a person even when the table does not
    // know the first name.
    auto [step, lines] = run(1, {QStringLiteral("Vorname: Xqwert"), QStringLiteral("Nachname: Brenner")});
    AddressVO record;
    PersonNameParser::storeNameOrCompany(step->name, record, *lines);
    EXPECT_TRUE(record.getField(QStringLiteral("AddressVO_Company")).isNull());
    EXPECT_EQ(record.getField(QStringLiteral("AddressVO_First_Name")), QStringLiteral("Xqwert"));
    EXPECT_EQ(record.getField(QStringLiteral("AddressVO_Last_Name")), QStringLiteral("Brenner"));
}

TEST_F(PersonNameTest, GenderOfNamesTheTableHoldsOtherwise)
{
    // Accented spellings and compounds fall back to the plain or first part.
    EXPECT_EQ(FirstNameTable::genderOf(QStringLiteral("Lucía")), QStringLiteral("w"));
    EXPECT_EQ(FirstNameTable::genderOf(QStringLiteral("Jan-Ole")), QStringLiteral("m"));
    EXPECT_TRUE(FirstNameTable::genderOf(QStringLiteral("Xqzt")).isNull());
    EXPECT_TRUE(FirstNameTable::genderOf(QStringLiteral("Xqzt-Anna")).isNull());
    FirstNameSalutation name;
    ASSERT_TRUE(PersonNameParser::splitFullName(QStringLiteral("Jan-Ole Brandt"), name));
    name.getSalutation();
    EXPECT_EQ(name.salutationLine(), QStringLiteral("Herr"));
}

TEST_F(PersonNameTest, UserSalutationsCountUntilRemoved)
{
    SalutationListStore::save({StringPair(QStringLiteral("Monsieur"), QString())}, *m_store);
    auto [step, lines] = run(2, {QStringLiteral("Monsieur Max Mustermann")});
    EXPECT_EQ(lines->getLine(0)->getCode(), 1);
    EXPECT_EQ(step->name.lastName(), QStringLiteral("Mustermann"));

    SalutationListStore::save({}, *m_store);
    auto [again, againLines] = run(2, {QStringLiteral("Monsieur Max Mustermann")});
    EXPECT_EQ(againLines->getLine(0)->getCode(), 0);
}

TEST_F(PersonNameTest, LetterAddressHerrnIsTheSalutationHerr)
{
    auto [step, lines] = run(2, {QStringLiteral("Herrn Max Mustermann")});
    EXPECT_EQ(lines->getLine(0)->getCode(), 1);
    EXPECT_EQ(step->name.salutation(), QStringLiteral("Herr"));
    EXPECT_EQ(step->name.lastName(), QStringLiteral("Mustermann"));
}

TEST(PersonNameHelpersTest, NameIsCutFromWhatStandsAroundIt)
{
    const struct {
        const char* in;
        const char* out;
    } inner[] = {{"Praxis für Kieferorthopädie Dr. Anna Berg", "Dr. Anna Berg"},
                 {"Herr Dr. Anna Berg", "Herr Dr. Anna Berg"},
                 {"1. Dr. Anna Berg", "1. Dr. Anna Berg"},
                 {"Anna Berg", "Anna Berg"}};
    for (const auto& c : inner)
        EXPECT_EQ(PersonNameParser::fromInnerTitle(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    EXPECT_EQ(PersonNameParser::cutRoleAfterComma(QStringLiteral("Lauren Dufresne, Events Coordinator")),
              QStringLiteral("Lauren Dufresne"));
    EXPECT_EQ(PersonNameParser::cutRoleAfterComma(QStringLiteral("Berg, Anna")), QStringLiteral("Berg, Anna"));
    EXPECT_EQ(PersonNameParser::dropLeadingRole(QString::fromUtf8("Dachdeckermeister René Kühnel")),
              QString::fromUtf8("René Kühnel"));
    EXPECT_TRUE(PersonNameParser::endsInSmallWord(QStringLiteral("Tea house")));
    EXPECT_FALSE(PersonNameParser::endsInSmallWord(QStringLiteral("Anne de la Tour")));
    EXPECT_TRUE(PersonNameParser::endsInSmallWord(QString::fromUtf8("Über die Domblick Versicherungsgruppe")));
    EXPECT_TRUE(PersonNameParser::endsInSmallWord(QStringLiteral("Hal C")));
    EXPECT_TRUE(PersonNameParser::opensWithAbbreviation(QStringLiteral("ZI Les Paluds")));
    EXPECT_FALSE(PersonNameParser::opensWithAbbreviation(QStringLiteral("J. Smith")));
}

TEST(PersonNameHelpersTest, ClosingFormulasAndGreetingsAreTold)
{
    for (const char* line : {"Bien à vous,", "Met vriendelijke groeten / Bien cordialement,", "Salutacions,",
                             "Liebe Grüße aus dem 7. Bezirk", "Beste relatie,", "Liebe Frau Rainer",
                             "Mit freundlichen Gruessen"})
        EXPECT_TRUE(PersonNameParser::isClosingLine(QString::fromUtf8(line))) << line;
    for (const char* line : {"Invoice to:", "Anna Berg", "Best Logistik GmbH", "Name:"})
        EXPECT_FALSE(PersonNameParser::isClosingLine(QString::fromUtf8(line))) << line;
}

TEST_F(PersonNameTest, RecordAsksForTitleSplitting)
{
    ParserServiceProviders::install();
    const AcademicTitleSplit split = ParserServices::splitAcademicTitle(QStringLiteral("Herr Dr. x"));
    EXPECT_TRUE(split.success);
    EXPECT_EQ(split.salutation, QStringLiteral("Herr"));
    EXPECT_EQ(split.title, QStringLiteral("Dr."));
    EXPECT_FALSE(ParserServices::splitAcademicTitle(QStringLiteral("Muster x")).success);
}

} // namespace
