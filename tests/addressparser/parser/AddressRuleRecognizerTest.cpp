/*
 * Tests the recognizer that matches a whole address block against a list of regex rules and copies
 * the named groups of the match into its fields. Small hand-made rules pin down how groups,
 * country code and force flag become results; after that the shipped rules run on typical
 * addresses of many countries. The rule list is static state shared by all recognizers, so the
 * fixture resets it around each test, and a test that wants its own rules must set them before
 * calling run(). In the expected columns "-" stands for a null value.
 */
#include "RuleTestSupport.h"

#include "addressparser/parser/AddressRuleRecognizer.h"
#include "addressparser/parser/RuleFileReader.h"
#include "addressparser/parser/WorldRuleBook.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The country filter for the German variant. "G" is matched like a country code when rules are
// chosen, but a rule marked with it names no country in the result.
const QStringList kGerman{QStringLiteral("DE"), QStringLiteral("AT"), QStringLiteral("CH"), QStringLiteral("G")};

using parsertest::show;

// Builds a new recognizer per call, so no field carries over from an earlier text. std::nullopt
// for the countries means no filter: rules of every country may match. The result fields are read
// from the returned object after parse() has finished.
std::shared_ptr<AddressRuleRecognizer> run(const std::optional<QStringList>& countries, const QStringList& texts,
                                           std::shared_ptr<TextLines>* linesOut = nullptr)
{
    auto step = std::make_shared<AddressRuleRecognizer>(countries, nullptr);
    auto lines = ruletest::lines(texts);
    step->parse(*lines);
    // Hands the lines out only on request; tests need them to read the codes that parse() left on
    // them.
    if (linesOut)
        *linesOut = lines;
    return step;
}

class AddressRuleRecognizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ruletest::installStore();
        // With an empty list in place, the next use loads the shipped rules, so a test that sets
        // none of its own works with those.
        AddressRuleRecognizer::setRulesForTesting({});
    }
    // Resets again at the end, because the static list would otherwise carry a test's rules into
    // test classes that do not use this fixture.
    void TearDown() override { AddressRuleRecognizer::setRulesForTesting({}); }
    // Also the place where a test can put an extra.dat, which loadRules() then reads along with
    // the shipped rules.
    testsupport::ScopedWorkDir m_dir;
};

} // namespace

TEST_F(AddressRuleRecognizerTest, FillsResultFromGroups)
{
    // ({NAME}...) marks a group that fills the field of that name. The values are tidied on the
    // way: the label "Anschrift:" is dropped from the street, "-12/" is trimmed to "12", and STR2
    // and STR3 are joined with a comma and a blank into the second street.
    AddressRuleRecognizer::setRulesForTesting({
        ruletest::rule(QStringLiteral("^({HOUSE}Haus \\w)\\r\\n({STR}[^\\r\\n]+?) ({STR_NR}[-\\d/]+)\\r\\n"
                                      "({STR2}c/o \\w+)?,?({STR3}[^\\r\\n]*)\\r\\n({ZIP}\\d+) ({CITY}.+)$"),
                       QStringLiteral("DE"), true),
    });
    const auto step = run(std::nullopt, {QStringLiteral("Haus B"), QStringLiteral("Anschrift: Hauptstr. -12/"),
                                         QStringLiteral("c/o Muster,Hinterhaus"), QStringLiteral("80331 München")});
    EXPECT_EQ(step->house, QStringLiteral("Haus B"));
    EXPECT_EQ(step->street1.street, QStringLiteral("Hauptstr."));
    EXPECT_EQ(step->street1.number, QStringLiteral("12"));
    EXPECT_EQ(step->street2.street, QStringLiteral("c/o Muster, Hinterhaus"));
    EXPECT_EQ(step->zip, QStringLiteral("80331"));
    EXPECT_EQ(step->city, QStringLiteral("München"));
    EXPECT_EQ(step->countryIso, QStringLiteral("DE"));
    // The rule is forced, so its country is a finding and not a mere hint; the two fields are not
    // filled together.
    EXPECT_TRUE(step->countryIsoHint.isNull());
    // Entry 0 is skipped because group numbers start at 1; the names then follow the order of the
    // opening brackets in the pattern.
    EXPECT_EQ(step->groupOrder.mid(1, 3), (QStringList{QStringLiteral("HOUSE"), QStringLiteral("STR"), QStringLiteral("STR_NR")}));
}

TEST_F(AddressRuleRecognizerTest, CountryFieldsFollowIsoAndForce)
{
    struct Case {
        const char* iso;
        bool force;
        const char* text;
        const char* countryIso;
        const char* hint;
    };
    // An unforced rule gives its country only as a hint, a forced one as the result. "G" gives
    // neither, but a captured prefix can still supply the country: "CH-8001" under an unforced "G"
    // rule yields CH, while a forced "DE" rule turns the same text into DE.
    const Case cases[] = {
        {"DE", true, "80331 München", "DE", "-"},
        {"DE", false, "80331 München", "-", "DE"},
        {"G", true, "80331 München", "-", "-"},
        // A captured vehicle code goes through the prefix table; force replaces it.
        {"G", false, "CH-8001 Zürich", "CH", "-"},
        {"DE", true, "CH-8001 Zürich", "DE", "-"},
    };
    for (const Case& c : cases) {
        // The prefix group is optional, so one pattern serves the rows with and without "CH-". No
        // country filter is passed, which lets the "G" rules take part as well.
        AddressRuleRecognizer::setRulesForTesting({ruletest::rule(
            QStringLiteral("(?:({CTRY_ISO}[A-Z]+)-)?({ZIP}\\d+) ({CITY}\\S+)"), QLatin1String(c.iso), c.force)});
        const auto step = run(std::nullopt, {QString::fromUtf8(c.text)});
        EXPECT_EQ(show(step->countryIso), QLatin1String(c.countryIso)) << c.iso << c.text;
        EXPECT_EQ(show(step->countryIsoHint), QLatin1String(c.hint)) << c.iso << c.text;
    }
}

TEST_F(AddressRuleRecognizerTest, PostBoxKeywordInStreetBecomesThePostBox)
{
    // The rule knows nothing of post boxes and captures "Postfach" as STR and "10 12 34" as
    // STR_NR. The recognizer has to notice the keyword afterwards, move the number to poBox and
    // leave both street fields null.
    AddressRuleRecognizer::setRulesForTesting(
        {ruletest::rule(QStringLiteral("({STR}[^\\d\\r\\n]+) ({STR_NR}[\\d ]+\\d)\\r\\n({ZIP}\\d{5}) ({CITY}\\S+)"))});
    const auto step = run(std::nullopt, {QStringLiteral("Postfach 10 12 34"), QStringLiteral("50452 Köln")});
    EXPECT_EQ(step->poBox, QStringLiteral("10 12 34"));
    EXPECT_TRUE(step->street1.street.isNull());
    EXPECT_TRUE(step->street1.number.isNull());
}

TEST_F(AddressRuleRecognizerTest, RuleCountriesCompareExactlyAndExtraRulesComeFirst)
{
    // The rule carries "de" and the filter asks for "DE": the comparison is case-sensitive, so the
    // rule is left out and the ZIP stays null. Without a filter the same rule matches.
    AddressRuleRecognizer::setRulesForTesting({ruletest::rule(QStringLiteral("({ZIP}\\d{5})"), QStringLiteral("de"))});
    EXPECT_TRUE(run(QStringList{QStringLiteral("DE")}, {QStringLiteral("80331 München")})->zip.isNull());
    EXPECT_EQ(run(std::nullopt, {QStringLiteral("80331 München")})->zip, QStringLiteral("80331"));

    AddressRuleRecognizer::setRulesForTesting({});
    // Counted before extra.dat exists, so the number covers the shipped rules alone.
    const size_t shipped = [] {
        AddressRuleRecognizer::loadRules();
        return AddressRuleRecognizer::rules().size();
    }();
    QFile extra(m_dir.filePath(QStringLiteral("extra.dat")));
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.write(ruletest::stored({QStringLiteral("<r><re nr=\"extra\" iso=\"DE\">x</re></r>")}).toUtf8());
    // Closing flushes the buffered text to disk; the load below would otherwise risk reading an
    // empty or partial file.
    extra.close();
    // Discards the list loaded for the count, so that the next load starts over and finds the
    // extra file.
    AddressRuleRecognizer::setRulesForTesting({});
    AddressRuleRecognizer::loadRules();
    const AddressRuleList merged = AddressRuleRecognizer::rules();
    // Stops the test on a wrong count, which also keeps front() from being called on an empty
    // list. Being first matters because an extra rule can then be tried ahead of the shipped ones.
    ASSERT_EQ(merged.size(), shipped + 1);
    EXPECT_EQ(merged.front()->nr(), QStringLiteral("extra"));
}

// The shipped rules on the address forms they are written for.
TEST_F(AddressRuleRecognizerTest, ShippedRulesRecognizeAddressBlocks)
{
    struct Case {
        bool german;
        QStringList lines;
        const char* street;
        const char* number;
        const char* zip;
        const char* city;
        const char* country; // countryIso, else the hint, else CTRY
    };
    // The same text can mean different things in the two variants: "75008 Paris" is DE with the
    // German filter and FR without one. Country prefixes such as "D-" or "B-" are not part of the
    // ZIP, and a house number keeps its inner form, as in "16/2/14" or "12 a".
    const Case cases[] = {
        {true, {"Landsberger Straße 302", "80687 München"}, "Landsberger Straße", "302", "80687", "München", "DE"},
        {true, {"Neuer Wall 61, 20354 Hamburg"}, "Neuer Wall", "61", "20354", "Hamburg", "DE"},
        {true, {"Straße des 17. Juni 135", "10623 Berlin"}, "Straße des 17. Juni", "135", "10623", "Berlin", "DE"},
        {true, {"Am Markt 3-5", "D-04109 Leipzig"}, "Am Markt", "3-5", "04109", "Leipzig", "DE"},
        {true, {"Anschrift: Hauptstr. 5", "69117 Heidelberg"}, "Hauptstr.", "5", "69117", "Heidelberg", "DE"},
        {true, {"Hauptstr. 12 a", "D 80331 München"}, "Hauptstr.", "12 a", "80331", "München", "DE"},
        {true, {"Bahnhofstrasse 41", "CH-8001 Zürich"}, "Bahnhofstrasse", "41", "8001", "Zürich", "CH"},
        {true, {"Löwenstrasse 29", "8001 Zürich", "Schweiz"}, "Löwenstrasse", "29", "8001", "Zürich", "CH"},
        // the number before the street, as French writes it
        {true, {"12 rue du Marché", "1204 Genève"}, "rue du Marché", "12", "1204", "Genève", "CH"},
        {true, {"Schottenring 16/2/14", "A-1010 Wien"}, "Schottenring", "16/2/14", "1010", "Wien", "AT"},
        {true, {"Favoritenstraße 31", "1040 Wien"}, "Favoritenstraße", "31", "1040", "Wien", "AT"},
        // In the German variant a French ZIP/city line is a German one.
        {true, {"75008 Paris"}, "-", "-", "75008", "Paris", "DE"},
        {false, {"2315 Wabash Ave", "Springfield, IL 62704"}, "Wabash Ave", "2315", "62704", "Springfield", "US"},
        // a suite after the street type without a comma
        {false, {"2315 Wabash Ave Ste 4", "Springfield, IL 62704"}, "Wabash Ave", "2315", "62704", "Springfield", "US"},
        {false, {"Springfield, IL 62704-6789"}, "-", "-", "62704-6789", "Springfield", "US"},
        {false, {"47 Old Street", "London EC1A 1BB"}, "Old Street", "47", "EC1A 1BB", "London", "GB"},
        {false, {"Herengracht 420", "1015 CS Amsterdam"}, "Herengracht", "420", "1015 CS", "Amsterdam", "NL"},
        {false, {"48 rue du Faubourg Saint-Honoré", "75008 Paris"}, "rue du Faubourg Saint-Honoré", "48", "75008", "Paris", "FR"},
        {false, {"75008 Paris"}, "-", "-", "75008", "Paris", "FR"},
        // a larger town after a street without comma and ZIP code; a name
        // that ends in "de" goes on with the town's name
        {false, {"14 Rue Oberkampf Paris"}, "Rue Oberkampf", "14", "-", "Paris", "FR"},
        {false, {"Rue de Lyon"}, "Rue de Lyon", "-", "-", "-", "-"},
        {false, {"Via Nazionale 40 Roma"}, "Via Nazionale", "40", "-", "Roma", "IT"},
        {false, {"Via del Tritone 87", "00184 Roma"}, "Via del Tritone", "87", "00184", "Roma", "IT"},
        {false, {"100 King Street West", "Toronto, ON M5X 1C7"}, "King Street West", "100", "M5X 1C7", "Toronto", "CA"},
        {false, {"ul. Prosta 36", "00-838 Warszawa"}, "ul. Prosta", "36", "00-838", "Warszawa", "PL"},
        {false, {"Birger Jarlsgatan 57", "113 56 Stockholm"}, "Birger Jarlsgatan", "57", "113 56", "Stockholm", "SE"},
        {false, {"Calle de Serrano 41", "28001 Madrid"}, "Calle de Serrano", "41", "28001", "Madrid", "ES"},
        {false, {"Rue Belliard 40", "B-1040 Bruxelles"}, "Rue Belliard", "40", "1040", "Bruxelles", "BE"},
        {false, {"Landsberger Straße 302", "80687 München"}, "Landsberger Straße", "302", "80687", "München", "DE"},
    };
    for (const Case& c : cases) {
        const auto step = run(c.german ? std::optional<QStringList>(kGerman) : std::nullopt, c.lines);
        const QString label = c.lines.join(QStringLiteral(" | "));
        EXPECT_EQ(show(step->street1.street), QString::fromUtf8(c.street)) << label.toStdString();
        EXPECT_EQ(show(step->street1.number), QString::fromUtf8(c.number)) << label.toStdString();
        EXPECT_EQ(show(step->zip), QString::fromUtf8(c.zip)) << label.toStdString();
        EXPECT_EQ(show(step->city), QString::fromUtf8(c.city)) << label.toStdString();
        // Falls back to the hint, so a row passes whether its country came from a forced rule, a
        // captured prefix or an unforced rule.
        const QString country = !step->countryIso.isNull() ? step->countryIso : show(step->countryIsoHint);
        EXPECT_EQ(country, QString::fromUtf8(c.country)) << label.toStdString();
    }
}

// US forms that leave out the ZIP code, and roads that a number names.
TEST_F(AddressRuleRecognizerTest, ShippedRulesReadStatesWithoutZipAndNumberedRoads)
{
    struct Case {
        QStringList lines;
        const char* street;
        const char* number;
        const char* city;
        const char* state;
        const char* zip;
    };
    // State codes come out as full names, OR as Oregon. A number before the type word is the
    // house's and one after it the road's: "2210 Highway 61 N" gives house 2210 and street
    // "Highway 61 N". In "#9" the sign is dropped, and in "Manama 316" the number behind the town
    // is taken as its ZIP.
    const Case cases[] = {
        {{"40 Cedar Ln, Salem OR"}, "Cedar Ln", "40", "Salem", "Oregon", "-"},
        {{"#9 Birch Terrace", "Albany NY"}, "Birch Terrace", "9", "Albany", "New York", "-"},
        {{"310 Farm to Market Road 1960", "Houston, TX 77073"}, "Farm to Market Road 1960", "310", "Houston", "Texas", "77073"},
        {{"4417 County Road 9 E, Bemidji, MN"}, "County Road 9 E", "4417", "Bemidji", "Minnesota", "-"},
        {{"880 ME 27, Belgrade, ME"}, "ME 27", "880", "Belgrade", "Maine", "-"},
        // the number after the type word is the road's, one before it the house's
        {{"State Highway 14"}, "State Highway 14", "-", "-", "-", "-"},
        {{"2210 Highway 61 N"}, "Highway 61 N", "2210", "-", "-", "-"},
        {{"Interstate 94"}, "Interstate 94", "-", "-", "-", "-"},
        // a street whose whole name is a type word and a number
        {{"Building 30, Road 2508", "Manama 316", "Bahrain"}, "Road 2508", "30", "Manama", "-", "316"},
        // a ZIP code alone, or with its state after a comma
        {{"30301"}, "-", "-", "-", "-", "30301"},
        {{"30301, GA"}, "-", "-", "-", "Georgia", "30301"},
        // a district between the street and a known town, no ZIP code
        {{"31 Broad Street", "Ikoyi", "Lagos"}, "Broad Street", "31", "Lagos", "-", "-"},
        // a known town and its state, the whole text
        {{"Spokane, WA"}, "-", "-", "Spokane", "Washington", "-"},
    };
    for (const Case& c : cases) {
        const auto step = run(std::nullopt, c.lines);
        const QString label = c.lines.join(QStringLiteral(" | "));
        EXPECT_EQ(show(step->street1.street), QString::fromUtf8(c.street)) << label.toStdString();
        EXPECT_EQ(show(step->street1.number), QString::fromUtf8(c.number)) << label.toStdString();
        EXPECT_EQ(show(step->city), QString::fromUtf8(c.city)) << label.toStdString();
        EXPECT_EQ(show(step->state), QString::fromUtf8(c.state)) << label.toStdString();
        EXPECT_EQ(show(step->zip), QString::fromUtf8(c.zip)) << label.toStdString();
    }
    // a state's code with a road number is a road only after a house number,
    // "DE 12345" is a German ZIP code and "Berlin DE" no town of Delaware
    for (const char* line : {"CA 72", "DE 12345", "Berlin DE"})
        EXPECT_TRUE(run(std::nullopt, {QString::fromUtf8(line)})->state.isNull()) << line;
}

TEST_F(AddressRuleRecognizerTest, ShippedRulesTakeHousesStatesAndPostBoxes)
{
    std::shared_ptr<TextLines> lines;
    auto step = run(kGerman, {QStringLiteral("Technologiepark, Haus B"), QStringLiteral("Konrad-Zuse-Straße 14"),
                              QStringLiteral("99099 Erfurt"), QStringLiteral("Tel. 0361 123")},
                    &lines);
    EXPECT_EQ(step->house, QStringLiteral("Technologiepark, Haus B"));
    EXPECT_EQ(step->street1.street, QStringLiteral("Konrad-Zuse-Straße"));
    // The match ends with the ZIP line, so the phone line keeps code 0 and stays available to
    // other steps.
    EXPECT_EQ(ruletest::codes(*lines), (QList<int>{3, 3, 3, 0}));

    step = run(std::nullopt, {QStringLiteral("Springfield, IL 62704")});
    EXPECT_EQ(step->state, QStringLiteral("Illinois"));

    // a suite and the floor it is on make one house line
    step = run(std::nullopt, {QStringLiteral("Suite 8, Level 14"), QStringLiteral("60 Pitt St"),
                              QStringLiteral("Sydney NSW 2000")});
    EXPECT_EQ(step->house, QStringLiteral("Suite 8, Level 14"));

    // The ZIP and city below a post box go to the box's own fields.
    step = run(kGerman, {QStringLiteral("Postfach 10 12 34"), QStringLiteral("50452 Köln")});
    EXPECT_EQ(step->poBox, QStringLiteral("10 12 34"));
    EXPECT_EQ(step->poBoxZip, QStringLiteral("50452"));
    EXPECT_EQ(step->poBoxCity, QStringLiteral("Köln"));
}

// A world street rule holds its unit words and the unit after the street once,
// in groups it only calls: a unit after a comma or on the line below still
// comes out whole, and the called groups fill no field, capture nothing and
// stand after every field's group.
TEST_F(AddressRuleRecognizerTest, WorldStreetRulesReadUnitsThroughTheGroupsTheyCall)
{
    // The order counts: the tail of the group list is compared with this list as a whole further
    // down.
    const QStringList called{QStringLiteral("unitPart"), QStringLiteral("unitWords")};
    struct Case {
        const char* iso;
        QStringList lines;
        const char* street;
        const char* number;
        const char* unit;
        const char* zip;
        const char* city;
    };
    const Case cases[] = {
        {"AU", {QStringLiteral("60 Pitt Street, Suite 200"), QStringLiteral("Sydney NSW 2000")}, "Pitt Street", "60",
         "Suite 200", "2000", "Sydney"},
        {"GB", {QStringLiteral("14 Quay Street"), QStringLiteral("Flat 3B"), QStringLiteral("Leeds LS1 4AP")},
         "Quay Street", "14", "Flat 3B", "LS1 4AP", "Leeds"},
        {"ES", {QStringLiteral("Calle Mayor 12, Piso 3"), QStringLiteral("28013 Madrid")}, "Calle Mayor", "12",
         "Piso 3", "28013", "Madrid"},
    };
    for (const Case& c : cases) {
        const QString label = c.lines.join(QStringLiteral(" | "));
        AddressRuleList own;
        // The list for a country is filtered once more by exact code, so that just the rules
        // marked with this very country remain.
        for (const auto& rule : WorldRuleBook::shipped().rulesFor({QLatin1String(c.iso)}))
            if (rule->iso() == QLatin1String(c.iso))
                own.push_back(rule);
        // Leaves only this country's rules in use, so no other country's rule can win the match.
        // Should own be empty, this call would bring back the shipped rules, but then the count of
        // calling rules below stays 0 and the row fails.
        AddressRuleRecognizer::setRulesForTesting(own);
        const auto step = run(std::nullopt, c.lines);
        EXPECT_EQ(show(step->street1.street), QString::fromUtf8(c.street)) << label.toStdString();
        EXPECT_EQ(show(step->street1.number), QString::fromUtf8(c.number)) << label.toStdString();
        // The unit belongs in the second street, whether it stood behind a comma or on a line of
        // its own, and must not turn up as the house.
        EXPECT_EQ(show(step->street2.street), QString::fromUtf8(c.unit)) << label.toStdString();
        EXPECT_EQ(show(step->zip), QString::fromUtf8(c.zip)) << label.toStdString();
        EXPECT_EQ(show(step->city), QString::fromUtf8(c.city)) << label.toStdString();
        EXPECT_EQ(show(step->house), QStringLiteral("-")) << label.toStdString();

        // the winning rule is one that calls the groups; they come last
        QStringList named;
        // Groups without a name appear in groupOrder as null strings and are left out, so that
        // positions count named groups only.
        for (const QString& name : step->groupOrder)
            if (!name.isNull())
                named.append(name);
        // At least one field group must stand before the two called ones; this also keeps the
        // index size() - 2 below from going negative.
        ASSERT_GE(named.size(), 3) << label.toStdString();
        EXPECT_EQ(named.mid(named.size() - 2), called) << label.toStdString();
        EXPECT_FALSE(named.mid(0, named.size() - 2).contains(called[0])) << label.toStdString();
        EXPECT_FALSE(named.mid(0, named.size() - 2).contains(called[1])) << label.toStdString();

        // no rule's match holds a capture of a called group
        const QString text = c.lines.join(QStringLiteral("\r\n"));
        int calling = 0;
        // Goes through all rules of the country, not just the winner, since a stray capture in a
        // losing rule would otherwise stay hidden.
        for (const auto& rule : own) {
            if (!rule->hasGroup(called[0]))
                continue;
            ++calling;
            const RegexMatch m = rule->pattern().search(text);
            for (const QString& name : called)
                EXPECT_TRUE(m.captured(name).isNull()) << rule->toString().toStdString() << " " << label.toStdString();
        }
        // Without this the loop would pass silently if no rule had the group at all.
        EXPECT_GT(calling, 0) << label.toStdString();
    }
}
