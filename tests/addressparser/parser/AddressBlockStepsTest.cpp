/*
 * Checks the steps that turn the lines of an address block into fields: ZIP with city, street,
 * post box and country line. The direct tests build a list of lines, run one recognizer's parse()
 * over it, then compare the recognizer's fields and the code left on the lines, where 0 means
 * unclassified. The later tests run whole stages through a small parser subclass and read the
 * outcome from the record. In the expected columns "-" stands for a null value. A store is
 * installed before each test, and rows that depend on a setting write it themselves.
 */
#include "RuleTestSupport.h"

#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/AddressParserStages.h"
#include "addressparser/parser/AddressRuleRecognizer.h"
#include "addressparser/parser/CountryTokenRecognizer.h"
#include "addressparser/parser/PostBoxRecognizer.h"
#include "addressparser/parser/StreetRecognizer.h"
#include "addressparser/parser/ZipCityRecognizer.h"
#include "addressparser/parser/ZipStateTables.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using parsertest::show;

/// Runs chosen stages on a record made from the lines.
class StageParser : public AddressParserStages {
public:
    // Must be set before start() runs, because calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(StageParser&)> stages;
    void runStages() override { stages(*this); }
    // Drops the reported failure, so a test notices a stage that broke off only through its own
    // expectations on the record.
    void sequenceFailed(const std::exception*) override {}
    void start(PreferenceStore* store, AddressVO* record)
    {
        // The record and the store have to be handed over first, since the stages called next take
        // the record's lines and write their results back into it.
        beginParse(nullptr, store, record);
        runStages();
    }
};

class AddressBlockStepsTest : public ::testing::Test {
protected:
    void SetUp() override { m_store = ruletest::installStore(); }
    // Declared before m_store, so the directory exists when SetUp() installs the store and is
    // destroyed only after m_store has let go of it.
    testsupport::ScopedWorkDir m_dir;
    std::shared_ptr<PreferenceStore> m_store;
};

} // namespace

// The country can come from a prefix such as "CH-", from a five-digit ZIP or from a country line
// below, and the state is a separate guess from the ZIP. With guessing off, "D 80331 München"
// still gives Deutschland but no Bayern.
TEST_F(AddressBlockStepsTest, ZipCityDecidesCountryAndState)
{
    struct Case {
        QStringList lines;
        bool guess;
        const char* recordCountry;
        const char* country;
        const char* state;
        QList<int> codes;
    };
    // Of two ZIP lines the first decides: 80331 gives Bayern although 20095 Hamburg follows, yet
    // both lines get code 5. "80331 12345" and "München 80331" yield nothing, as neither is a ZIP
    // followed by a town name.
    const Case cases[] = {
        {{"D 80331 München"}, true, nullptr, "Deutschland", "Bayern", {5}},
        {{"D 80331 München"}, false, nullptr, "Deutschland", "-", {5}},
        {{"80331 München"}, true, nullptr, "Deutschland", "Bayern", {5}},
        {{"CH-8001 Zürich"}, true, nullptr, "Schweiz", "Zürich", {5}},
        {{"A-1010 Wien"}, true, nullptr, "Österreich", "Wien", {5}},
        // No code is known when the state is decided: no canton.
        {{"8001 Zürich", "Schweiz"}, true, nullptr, "Schweiz", "-", {5, 5}},
        // A record that names another country keeps a five-digit ZIP out of the German table.
        {{"75008 Paris", "Tel. 01 23"}, true, "Frankreich", "-", "-", {5, 0}},
        {{"80331 12345", "München 80331"}, true, nullptr, "-", "-", {0, 0}},
        {{"Bahnhofstr. 1", "80331 München", "20095 Hamburg"}, true, nullptr, "Deutschland", "Bayern", {0, 5, 5}},
    };
    for (const Case& c : cases) {
        // The store outlives the loop, so each row writes the setting; otherwise the false of the
        // second row would still hold for the third.
        m_store->setValue(QStringLiteral("parser.guess.state"), c.guess);
        ZipCityRecognizer step(nullptr);
        if (c.recordCountry) {
            // The result is preset too, and the Frankreich row expects "-" afterwards: parse()
            // must not let an old result stand. The record's own country reaches the decision
            // through recordCountry.
            step.result.country = QString::fromUtf8(c.recordCountry);
            step.recordCountry = step.result.country;
        }
        auto lines = ruletest::lines(c.lines);
        step.parse(*lines);
        const QString label = c.lines.join(QLatin1Char('|'));
        EXPECT_EQ(show(step.result.country), QString::fromUtf8(c.country)) << label.toStdString();
        EXPECT_EQ(show(step.result.state), QString::fromUtf8(c.state)) << label.toStdString();
        EXPECT_EQ(ruletest::codes(*lines), c.codes) << label.toStdString();
    }
    // The lookup accepts a lower-case country code and blanks around the ZIP. ZIPs stay text, so
    // the leading zero of 01067 survives.
    EXPECT_EQ(ZipStateTables::guessState(QStringLiteral("de"), QStringLiteral(" 01067 ")), QStringLiteral("Sachsen"));
    EXPECT_TRUE(ZipStateTables::guessState(QStringLiteral("FR"), QStringLiteral("75008")).isNull());
    EXPECT_EQ(ZipPrefixCountryTable::countryForPrefix(QStringLiteral("D")), QStringLiteral("DE"));
    EXPECT_TRUE(ZipPrefixCountryTable::countryForPrefix(QStringLiteral("QQQ")).isNull());
}

// Only a number group at the end is split off. "Straße des 17. Juni 135" keeps its 17 in the
// street and gives 135, "Hauptstr.12" splits without a blank, and the leading number of "123 Main
// St" stays in the street with a null house number.
TEST_F(AddressBlockStepsTest, StreetSplitKeepsTheTrailingNumberGroup)
{
    const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
        {"Straße des 17. Juni 135", {"Straße des 17. Juni", "135"}},
        {"Hauptstr. 12 a", {"Hauptstr.", "12 a"}},
        {"Am Markt 3-5", {"Am Markt", "3-5"}},
        {"Lindenweg 17/1", {"Lindenweg", "17/1"}},
        {"Hauptstr.12", {"Hauptstr.", "12"}},
        {"123 Main St", {"123 Main St", "-"}},
        {"Marktplatz", {"Marktplatz", "-"}},
    };
    for (const auto& [text, expected] : cases) {
        StreetResult r;
        StreetRecognizer::splitStreetAndNumber(QString::fromUtf8(text), r);
        EXPECT_EQ(show(r.street), QString::fromUtf8(expected.first)) << text;
        EXPECT_EQ(show(r.houseNumber), QString::fromUtf8(expected.second)) << text;
    }

    StreetRecognizer step(nullptr);
    // The label "ANSCHRIFT:" is cut off whatever its case. There are result fields for two
    // streets, but the third street line is still marked 4, so it does not stay behind as
    // unclassified text.
    auto lines = ruletest::lines({QStringLiteral("Firma Muster"), QStringLiteral("ANSCHRIFT: Hauptstr. 5"),
                                  QStringLiteral("Nebenweg 2"), QStringLiteral("Dritte Gasse 9")});
    step.parse(*lines);
    EXPECT_EQ(step.street1Result.street, QStringLiteral("Hauptstr."));
    EXPECT_EQ(step.street1Result.houseNumber, QStringLiteral("5"));
    EXPECT_EQ(step.street2Result.street, QStringLiteral("Nebenweg"));
    EXPECT_EQ(ruletest::codes(*lines), (QList<int>{0, 4, 4, 4}));
}

TEST_F(AddressBlockStepsTest, PostBoxSpansLinesAndSkipsLeadingClassifiedOnes)
{
    PostBoxRecognizer step(nullptr);
    // The first line enters already classified as Company and must keep that code (2). The box
    // number keeps its inner blanks, the ZIP and city line below is claimed with 13 as well, and
    // the phone line after it stays 0.
    auto lines = ruletest::lines({QStringLiteral("Muster GmbH"), QStringLiteral("Postfach 10 12 34"),
                                  QStringLiteral("50452 Köln"), QStringLiteral("Tel. 0221 1")},
                                 {ClassifiedLine::Company});
    step.parse(*lines);
    EXPECT_EQ(step.poBox, QStringLiteral("10 12 34"));
    EXPECT_EQ(step.poZip, QStringLiteral("50452"));
    EXPECT_EQ(step.poCity, QStringLiteral("Köln"));
    EXPECT_EQ(ruletest::codes(*lines), (QList<int>{2, 13, 13, 0}));

    const std::pair<const char*, const char*> boxes[] = {
        {"PF 1234", "1234"}, {"P.O. Box 2117", "2117"}, {"Case postale 217", "217"},
        {"Casella postale 12", "12"}, {"Apartado 45", "45"}, {"BP 301", "301"}, {"Postbus 2044", "2044"},
    };
    for (const auto& [text, box] : boxes) {
        PostBoxRecognizer s(nullptr);
        auto l = ruletest::lines({QString::fromUtf8(text)});
        s.parse(*l);
        EXPECT_EQ(show(s.poBox), QString::fromUtf8(box)) << text;
    }
    // North American order below the box: city, state, ZIP.
    PostBoxRecognizer us(nullptr);
    auto usLines = ruletest::lines({QStringLiteral("P.O. Box 7720"), QStringLiteral("Tacoma, WA 98417")});
    us.parse(*usLines);
    EXPECT_EQ(show(us.poZip), QStringLiteral("98417"));
    EXPECT_EQ(show(us.poCity), QStringLiteral("Tacoma"));
    EXPECT_EQ(ruletest::codes(*usLines), (QList<int>{13, 13}));

    PostBoxRecognizer none(nullptr);
    // Both lines begin with the letters of a keyword, "Pf" and "Box", but a keyword has to be a
    // word of its own.
    auto plain = ruletest::lines({QStringLiteral("Pfarrstraße 3"), QStringLiteral("Boxhagener Str. 7")});
    none.parse(*plain);
    EXPECT_TRUE(none.poBox.isNull());
}

TEST_F(AddressBlockStepsTest, PostBoxIsTheLastKeywordOfItsLineAndTakesTheWholeLine)
{
    // Text before the keyword belongs to the box's line; of two keywords on
    // that line the later one with its place wins; a keyword without a
    // number on an earlier line is no box.
    struct Case {
        QStringList lines;
        const char* box;
        const char* zip;
        QList<int> codes;
    };
    // In the first row the opening line has a keyword but no number and stays 0; in the next line
    // "Box 345" beats the earlier "Postfach 12". A ZIP and city may also follow on the box's own
    // line, as in "Postbox 8, 0150 Oslo", and then that one line gets 13.
    const Case cases[] = {
        {{"Bitte an unser Postfach", "Acme AG, Postfach 12 Box 345", "8000 Zürich"}, "345", "8000", {0, 13, 13}},
        {{"Acme AG Postfach 77", "Tel. 030 1"}, "77", nullptr, {13, 0}},
        {{"Box Office Team", "Tel. 030 1", "Postbox 8, 0150 Oslo"}, "8", "0150", {0, 0, 13}},
        {{"Kontakt", "z. Hd. Buchhaltung, PF 4711, 10115 Berlin"}, "4711", "10115", {0, 13}},
        // a keyword behind an unpaired UTF-16 unit (written "\u00A4" here) is
        // out of reach of its line
        {{"Acme AG \u00A4 Postfach 12", "Postbus 9", "1000 AA Amsterdam"}, "9", "1000 AA", {0, 13, 13}},
        {{"Postfach 12 \u00A4 Box 7"}, "12", nullptr, {13}},
    };
    for (const Case& c : cases) {
        PostBoxRecognizer step(nullptr);
        QStringList texts = c.lines;
        // Swaps the placeholder for a lone high surrogate, which a UTF-8 literal cannot hold. The
        // change is made on a copy, so the failure labels still print the readable text.
        for (QString& t : texts)
            t.replace(QChar(0x00A4), QChar(0xD800));
        auto lines = ruletest::lines(texts);
        step.parse(*lines);
        EXPECT_EQ(show(step.poBox), QString::fromUtf8(c.box)) << c.lines.join('|').toStdString();
        // A null zip column means that no ZIP may be found; show(QString()) gives the same text as
        // an unset field.
        EXPECT_EQ(show(step.poZip), c.zip ? QString::fromUtf8(c.zip) : show(QString())) << c.lines.join('|').toStdString();
        EXPECT_EQ(ruletest::codes(*lines), c.codes) << c.lines.join('|').toStdString();
    }
}

TEST_F(AddressBlockStepsTest, CountryLineFollowsAnAddressLine)
{
    struct Case {
        QStringList lines;
        QList<int> before;
        const char* country;
        QList<int> after;
    };
    // The before column holds the codes the lines carry in advance. Several names of one country
    // on a line count as that country, names of two countries cancel the line, and a bare code
    // such as "DE" is not enough. Once Österreich is taken, the Schweiz line below it stays 0.
    const Case cases[] = {
        {{"8001 Zürich", "Schweiz"}, {5, 0}, "Schweiz", {5, 8}},
        // a line of the country's name alone counts wherever it stands
        {{"Tel. 1", "Schweiz"}, {11, 0}, "Schweiz", {11, 8}},
        {{"Schweiz"}, {0}, "Schweiz", {8}},
        {{"Tel. 1", "Schweiz / Suisse / Svizzera"}, {11, 0}, "Schweiz", {11, 8}},
        {{"Tel. 1", "Schweiz / France"}, {11, 0}, "-", {11, 0}},
        {{"Tel. 1", "DE"}, {11, 0}, "-", {11, 0}},
        {{"Tel. 1", "Schweizer Käse AG"}, {11, 0}, "-", {11, 0}},
        {{"Wien", "Österreich", "Schweiz"}, {3, 0, 0}, "Österreich", {3, 8, 0}},
    };
    for (const Case& c : cases) {
        CountryTokenRecognizer step(nullptr);
        auto lines = ruletest::lines(c.lines, c.before);
        step.parse(*lines);
        EXPECT_EQ(show(step.country), QString::fromUtf8(c.country));
        EXPECT_EQ(ruletest::codes(*lines), c.after);
    }
    AddressVO record;
    // Only the name is set; the ISO code has to be derived from it.
    record.setCountry(QStringLiteral("Schweiz"));
    EXPECT_EQ(record.getCountryISO(), QStringLiteral("CH"));
}

TEST_F(AddressBlockStepsTest, RuleStageCopiesOnlyWhatTheMatchHas)
{
    // The rule list is shared by all recognizers, so rules left by another test are dropped here
    // and the stage works with the shipped ones.
    AddressRuleRecognizer::setRulesForTesting({});
    AddressVO record;
    record.setLines({QStringLiteral("Gebäude 4"), QStringLiteral("Hauptstr. 12"), QStringLiteral("CH-8001 Zürich")});
    record.setPostfachCity(QStringLiteral("Bern"));
    record.setPostfachCountryISO(QStringLiteral("CH"));
    StageParser parser;
    parser.stages = [](StageParser& p) {
        p.parseAddressByRules({QStringLiteral("DE"), QStringLiteral("AT"), QStringLiteral("CH"), QStringLiteral("G")});
    };
    parser.start(m_store.get(), &record);
    // The house does not keep the street out.
    EXPECT_EQ(record.getHouse(), QStringLiteral("Gebäude 4"));
    EXPECT_EQ(record.getStreet1(), QStringLiteral("Hauptstr."));
    EXPECT_EQ(record.getstreet1HouseNumber(), QStringLiteral("12"));
    EXPECT_EQ(record.getZip(), QStringLiteral("8001"));
    EXPECT_EQ(record.getCity(), QStringLiteral("Zürich"));
    EXPECT_EQ(record.getCountryISO(), QStringLiteral("CH"));
    EXPECT_EQ(record.getCountry(), QStringLiteral("Schweiz"));
    // A match without a post box leaves the record's post-box fields alone.
    EXPECT_EQ(record.getPostfachCity(), QStringLiteral("Bern"));
    EXPECT_EQ(record.getPostfachCountryISO(), QStringLiteral("CH"));
    // The rule stage marks every line its match covers with 3, whichever field the line filled.
    EXPECT_EQ(ruletest::codes(*parser.lines()), (QList<int>{3, 3, 3}));
}

TEST_F(AddressBlockStepsTest, PostBoxStageKeepsTheRecordsCountryCode)
{
    AddressVO record;
    record.setLines({QStringLiteral("Postfach 1234"), QStringLiteral("50452 Köln")});
    // The country code is set before the parse and differs on purpose from what a German ZIP would
    // suggest, so an overwrite by the stage would show.
    record.setPostfachCountryISO(QStringLiteral("AT"));
    StageParser parser;
    parser.stages = [](StageParser& p) { p.parsePostBox(); };
    parser.start(m_store.get(), &record);
    EXPECT_EQ(record.getPostfach(), QStringLiteral("1234"));
    EXPECT_EQ(record.getPostfachZip(), QStringLiteral("50452"));
    EXPECT_EQ(record.getPostfachCountryISO(), QStringLiteral("AT"));
}

TEST_F(AddressBlockStepsTest, BoxBetweenStreetAndTownGivesTheTownItsZip)
{
    AddressRuleRecognizer::setRulesForTesting({});
    AddressVO record;
    // The single ZIP line serves two addresses: 6002 is expected as the ZIP of the box and also as
    // that of the town, although the box line separates the town from its street.
    record.setLines({QStringLiteral("Bahnhofplatz 3"), QStringLiteral("Postfach 412"), QStringLiteral("6002 Luzern")});
    StageParser parser;
    parser.stages = [](StageParser& p) {
        p.parseAddressByRules({QStringLiteral("DE"), QStringLiteral("AT"), QStringLiteral("CH"), QStringLiteral("G")});
    };
    parser.start(m_store.get(), &record);
    EXPECT_EQ(record.getPostfach(), QStringLiteral("412"));
    EXPECT_EQ(record.getPostfachZip(), QStringLiteral("6002"));
    EXPECT_EQ(record.getCity(), QStringLiteral("Luzern"));
    EXPECT_EQ(record.getZip(), QStringLiteral("6002"));
}
