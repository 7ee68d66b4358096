/*
 * Checks the reference data the address parser looks things up in: key/value properties, country
 * names and ISO codes, and state or province names. The property tests feed text straight into the
 * loader, while the country and state tests ask static lookup functions that answer from the
 * shipped resource files. Each test that depends on one particular resource names it through
 * REQUIRE_TABLE first, or compares the table with a fresh build from its source. One test drives
 * the recognizer over three prepared lines to show how a country line is accepted and marked.
 */
#include "addressparser/parser/CountryNameMatcher.h"
#include "addressparser/parser/CountryTable.h"
#include "addressparser/parser/CountryTokenRecognizer.h"
#include "addressparser/parser/MuxTable.h"
#include "addressparser/parser/PackedTable.h"
#include "addressparser/parser/PropertiesLoader.h"
#include "addressparser/parser/StateTable.h"
#include "util/AppLogger.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
// Takes the same resource name that the loader takes and lets PropertiesLoader map it to a path,
// so the check and the real load look in the same place. The macro below wraps this in
// ASSERT_TRUE, which returns from the calling function, so it has to stand directly in a test
// body.
bool haveResource(const char* name)
{
    return QFile::exists(PropertiesLoader::resourcePath(QString::fromLatin1(name)));
}
// The tables are committed with the sources: a missing one is a fault.
#define REQUIRE_TABLE(name) ASSERT_TRUE(haveResource(name)) << "missing table " << name
} // namespace

TEST(ReferencePropertiesTest, EntriesAreStoredTrimmedAndBlankOnesNotAtAll)
{
    auto table = PropertiesLoader::loadFromText(QString::fromUtf8(
        "af=AF \n"
        "  spaced   =  value  \n"
        "Bad\\ Lobenstein=Th\\u00FCringen\n"
        "=nokey\n"
        "blank=   \n"
        "# comment=x\n"
        "twice=1\n"
        "twice=2\n"));
    EXPECT_EQ(table->getProperty("af"), "AF");
    EXPECT_EQ(table->getProperty("spaced"), "value");
    EXPECT_EQ(table->getProperty(QString::fromUtf8("Bad Lobenstein")), QString::fromUtf8("Thüringen"));
    EXPECT_TRUE(table->getProperty("blank").isNull());
    EXPECT_FALSE(table->containsKey("blank"));
    EXPECT_FALSE(table->containsKey(""));
    EXPECT_EQ(table->getProperty("twice"), "2");
    EXPECT_EQ(table->size(), 4);

    // put() follows the same rules as loading and hands back the value it replaced. The first call
    // returns null because the key is new. The second returns "v" without blanks, which shows that
    // both " k " and " v " were trimmed on the way in. A key of blanks is dropped, so the size
    // stays at 1.
    ReferenceProperties direct;
    EXPECT_TRUE(direct.put(" k ", " v ").isNull());
    EXPECT_EQ(direct.put("k", "w"), "v");
    EXPECT_TRUE(direct.put("   ", "v").isNull());
    EXPECT_EQ(direct.size(), 1);
}

TEST(ReferencePropertiesTest, MissingResourceGivesEmptyTableAndOneSevereLine)
{
    testsupport::ScopedWorkDir dir;
    AppLogger::setConsoleEnabled(false);
    // The log has to point into the work directory before either lookup below, because the
    // messages are read back from that file.
    AppLogger::setLogFilePath(dir.filePath("file.log"));
    auto table = PropertiesLoader::loadFromResource("orv2/addressparser/parser/res/none.properties");
    EXPECT_EQ(table->size(), 0);
    // This lookup is made for its log line as much as for its result: it accounts for the mux.txt
    // message counted at the end, and a table that can not be loaded simply contains no word.
    EXPECT_FALSE(MuxTable::contains("word"));
    AppLogger::setLogFilePath(QString());
    QFile log(dir.filePath("file.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // Counting instead of searching makes a second report of the same failed load an error too.
    EXPECT_EQ(text.count("Cannot load properties from file=orv2/addressparser/parser/res/none.properties"), 1);
    EXPECT_EQ(text.count("Cannot load file=orv2/addressparser/parser/res/mux.txt"), 1);
}

TEST(CountryTableTest, CountryTextsGiveTheirIsoCodes)
{
    REQUIRE_TABLE("orv2/addressparser/parser/res/iso_3166.properties");
    struct Case {
        const char* text;
        const char* code; // null: no code
    };
    // The spellings cover what the lookup has to level out: outer blanks, upper and lower case, an
    // underscore or a dot in place of a blank, and dotted abbreviations such as "U.S.A.". Several
    // names may lead to one code, as England, Britain and UK all give GB.
    const Case cases[] = {
        {" Deutschland ", "DE"}, {"Vereinigte Staaten", "US"}, {"vereinigte_staaten", "US"},
        {"New Zealand", "NZ"}, {"new zealand", "NZ"}, {"United Kingdom", "GB"}, {"England", "GB"},
        {"Britain", "GB"}, {"UK", "GB"}, {"tschech.republik", "CZ"}, {"Hongkong", "HK"},
        {"Hong Kong", "HK"}, {"The Netherlands", "NL"}, {"Schweiz", "CH"}, {"Österreich", "AT"},
        {"Suisse", "CH"}, {"Niemcy", "DE"}, {"USA", "US"}, {"", nullptr}, {"   ", nullptr},
        {"Atlantis", nullptr},
        // English names and each country's own name, beside the locale lists.
        {"Poland", "PL"}, {"Hungary", "HU"}, {"Czech Republic", "CZ"}, {"Nederland", "NL"},
        {"België", "BE"}, {"Suomi", "FI"}, {"Česko", "CZ"}, {"Magyarország", "HU"}, {"Svizzera", "CH"},
        {"Éire", "IE"}, {"Ireland", "IE"}, {"U.S.A.", "US"}, {"United States of America", "US"},
        {"Holland", "NL"}, {"U.K.", "GB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountryTable::getIsoCode(QString::fromUtf8(c.text)), c.code ? QString::fromLatin1(c.code) : QString())
            << c.text;
    // Qt treats a null and an empty QString as equal, so the loop above can not tell them apart.
    // Here isNull() pins down that null text gives a null code.
    EXPECT_TRUE(CountryTable::getIsoCode(QString()).isNull());
    EXPECT_TRUE(CountryTable::isKnownCountry("germany"));
    EXPECT_TRUE(CountryTable::isKnownCountry("Germany"));
    EXPECT_TRUE(CountryTable::isKnownCountry("New Zealand"));
    EXPECT_FALSE(CountryTable::isKnownCountry("Atlantis"));
}

// The build packs the table from the same sources the program would build
// it from: the shipped table holds exactly what a build here makes.
TEST(CountryTableTest, ShippedTableIsTheOneBuiltFromItsSources)
{
    const auto iso = PropertiesLoader::loadFromResource(QStringLiteral("orv2/addressparser/parser/res/iso_3166.properties"));
    const QHash<QString, QString> built = CountryTable::build(iso->toHash());
    const auto shipped = PackedTable::fromResource(QString::fromLatin1(CountryTable::RESOURCE));
    // A floor on the size keeps the comparison meaningful: if the source failed to load and little
    // was built, agreement with an equally poor table would prove nothing.
    ASSERT_GT(built.size(), 1000);
    // Equal sizes together with the lookup of each built key below prove the two tables identical.
    // The loop alone would not notice additional keys in the shipped table.
    EXPECT_EQ(shipped->size(), built.size());
    EXPECT_EQ(CountryTable::size(), built.size());
    for (auto it = built.constBegin(); it != built.constEnd(); ++it)
        ASSERT_EQ(shipped->value(it.key()), it.value()) << it.key().toStdString();
}

TEST(CountryTableTest, UnknownNameIsStoredWithTheMarkerCode)
{
    // The name is trimmed, put in lower case and joined with an underscore, so " Kosovo Republik "
    // becomes the key "kosovo_republik". The blank name must leave no entry, which the comparison
    // of the whole map confirms.
    QHash<QString, QString> map;
    CountryTable::addUnknownName(map, " Kosovo Republik ");
    CountryTable::addUnknownName(map, "   ");
    EXPECT_EQ(map, (QHash<QString, QString>{{"kosovo_republik", "XX"}}));
}

TEST(CountryTableTest, DisplayNamesFollowTheLocale)
{
    const QLocale de(QLocale::German, QLocale::Germany), en(QLocale::English);
    // The code is accepted in either case, and US gives the short form "USA" in both languages
    // instead of a translated long name.
    EXPECT_EQ(CountryNameMatcher::displayNameForIso("us", de), "USA");
    EXPECT_EQ(CountryNameMatcher::displayNameForIso("US", en), "USA");
    EXPECT_EQ(CountryNameMatcher::displayNameForIso("DE", de), "Deutschland");
    EXPECT_EQ(CountryNameMatcher::displayNameForIso("DE", en), "Germany");
    EXPECT_EQ(CountryNameMatcher::displayNameForIso("AT", de), QString::fromUtf8("Österreich"));
    // What can not be resolved comes back unchanged, a code as the code and a name as the name, so
    // a caller has text to show in either case.
    EXPECT_EQ(CountryNameMatcher::displayNameForIso("QQ", en), "QQ");
    EXPECT_EQ(CountryNameMatcher::localizeCountryName("Atlantis", en), "Atlantis");
}

TEST(CountryTableTest, CountryLineVouchedForByEvidence)
{
    // The address lines above were not understood (all still undefined): a
    // country line is taken only when the parse has evidence for that country.
    struct Case {
        // Entry i is set on line i before the parse, and 0 stands for a line not yet classified.
        QList<int> codes;
        QStringList evidence;
        const char* country;
        // Code expected on the third line afterwards; 8 is the country code. In the last case it
        // is 8 from the start, so only the empty country shows that the step did not take the
        // line.
        int lastCode;
    };
    const Case cases[] = {
        {{0, 0, 0}, {"IE"}, "Ireland", 8},
        {{0, 0, 0}, {"GB", "ie"}, "Ireland", 8},
        // a line that is nothing but a country's name is taken whatever
        // the other evidence and the line above it say
        {{0, 0, 0}, {"GB"}, "Ireland", 8},
        {{0, 0, 0}, {}, "Ireland", 8},
        {{0, 11, 0}, {"IE"}, "Ireland", 8},
        // a classified country line is no candidate
        {{0, 0, 8}, {"IE"}, nullptr, 8},
    };
    for (const Case& c : cases) {
        TextLines lines;
        lines.setLines({QStringLiteral("4 Quay Lane"), QStringLiteral("Galway H91"), QStringLiteral("Ireland")});
        for (int i = 0; i < c.codes.size(); ++i)
            lines.getLine(i)->setCode(c.codes[i]);
        CountryTokenRecognizer step(nullptr);
        // The evidence must be in place before parse(), which reads it while judging the lines.
        // The mixed case of "ie" in one case is deliberate input, not a different country.
        step.knownIsos = c.evidence;
        step.parse(lines);
        EXPECT_EQ(step.country, c.country ? QString::fromUtf8(c.country) : QString()) << c.evidence.join(',').toStdString();
        EXPECT_EQ(lines.getLine(2)->getCode(), c.lastCode) << c.evidence.join(',').toStdString();
    }
}

TEST(StateTableTest, AbbreviationsGiveFullNames)
{
    REQUIRE_TABLE("orv2/addressparser/parser/res/US/us_states.properties");
    // Code and country are matched without regard to case, and a trailing dot is ignored, so "ca."
    // with "us" still finds California.
    EXPECT_EQ(StateTable::lookupState("CA", "US"), "California");
    EXPECT_EQ(StateTable::lookupState("ca.", "us"), "California");
    EXPECT_EQ(StateTable::lookupState("AL", "US"), "Alabama");
    EXPECT_EQ(StateTable::lookupState("Ontario", "CA"), "Ontario");
    // Text that no entry replaces is handed back exactly as given, outer blanks included. Blank
    // text or a null country gives null instead.
    EXPECT_EQ(StateTable::lookupState(" Bayern ", "DE"), " Bayern ");
    EXPECT_TRUE(StateTable::lookupState("  ", "US").isNull());
    EXPECT_TRUE(StateTable::lookupState("CA", QString()).isNull());
    REQUIRE_TABLE("orv2/addressparser/parser/res/AU/au_states.properties");
    EXPECT_EQ(StateTable::lookupState("NSW", "AU"), "New South Wales");
    REQUIRE_TABLE("orv2/addressparser/parser/res/IT/it_province.properties");
    REQUIRE_TABLE("orv2/addressparser/parser/res/IT/it_regions.properties");
    // For Italy, lookupState() answers a province code with region and province together, and a
    // province name in capitals. stateOfAddress() below gives "Milano" for the same code and
    // leaves a written name such as "Bergamo" as it is.
    EXPECT_EQ(StateTable::lookupState("MI", "IT"), "Lombardia Milano");
    EXPECT_EQ(StateTable::lookupState("Milano", "it"), "MILANO");
    // an address's state: the province a code names, as written otherwise
    EXPECT_EQ(StateTable::stateOfAddress("MI", "IT"), "Milano");
    EXPECT_EQ(StateTable::stateOfAddress("bz.", "IT"), "Bolzano");
    EXPECT_EQ(StateTable::stateOfAddress("Bergamo", "IT"), "Bergamo");
    EXPECT_TRUE(StateTable::stateOfAddress(" ", "IT").isNull());
    EXPECT_EQ(StateTable::stateOfAddress("NSW", "AU"), "New South Wales");
}
