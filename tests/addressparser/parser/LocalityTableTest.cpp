/*
 * Checks the lookup of place names and the use the address rules make of it. A name is first
 * folded to a plain key, then asked for as a place or, more narrowly, as a city. The last test
 * goes through the rule reader and the match collector, to show that a rule marked for known
 * cities turns down a match whose city the table lacks.
 */
#include "addressparser/parser/LocalityTable.h"
#include "addressparser/parser/RuleFieldCollector.h"
#include "addressparser/parser/RuleFileReader.h"

#include <gtest/gtest.h>

TEST(LocalityTableTest, FoldsCaseAccentsHyphensAndBlanks)
{
    // Blanks at both ends go, and a hyphen or a tab inside becomes one blank, so differently
    // written forms of a name meet in one key.
    EXPECT_EQ(LocalityTable::fold(QStringLiteral("  Méry-Sur-Oise ")), QStringLiteral("mery sur oise"));
    EXPECT_EQ(LocalityTable::fold(QStringLiteral("Český\tKrumlov")), QStringLiteral("cesky krumlov"));
    EXPECT_EQ(LocalityTable::fold(QString()), QString());
}

TEST(LocalityTableTest, KnowsPlacesOfTheWorldAndNoMadeUpName)
{
    // "BRNO" and "Český Krumlov" are found only if the lookup folds the name itself. The unknown
    // rows include an empty name and words that often stand near an address.
    const struct {
        const char* name;
        bool known;
    } cases[] = {
        {"Praha", true},   {"BRNO", true},       {"Český Krumlov", true}, {"Zagreb", true},
        {"Trnava", true},  {"Utrecht", true},    {"Qxzwvbrt", false},     {"", false},
        {"GmbH", false},   {"Geschäftsführer", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalityTable::isKnownPlace(QString::fromUtf8(c.name)), c.known) << c.name;
    // a town of that name exists, but after an address it names the country
    EXPECT_TRUE(LocalityTable::isKnownPlace(QStringLiteral("Australia")));
    EXPECT_FALSE(LocalityTable::isCityName(QStringLiteral("Australia")));
    EXPECT_TRUE(LocalityTable::isCityName(QStringLiteral("Praha")));
}

// A rule marked city="known" counts only where its CITY is a known place;
// the same rule without the mark takes any city.
TEST(LocalityTableTest, RulesMarkedForKnownCitiesSkipUnknownOnes)
{
    // For "Korunní 810, Praha" this gives STR "Korunní", STR_NR "810" and CITY "Praha". Each name
    // is a single word of letters.
    const QString pattern = QStringLiteral(R"(^({STR}\p{L}+)[ \t]+({STR_NR}\d+),[ \t]*({CITY}\p{L}+)$)");
    // The mark is spliced into the opening tag, so it has to bring its own leading blank; an empty
    // mark leaves the same rule without the attribute.
    const auto rulesFor = [&](const char* mark) {
        return RuleFileReader::parseRules(QStringLiteral("<rules><re nr=\"1\" iso=\"G\" force_ctry=\"false\"") +
                                          QLatin1String(mark) + QStringLiteral(">") + pattern +
                                          QStringLiteral("</re></rules>"));
    };
    const AddressRuleList known = rulesFor(" city=\"known\"");
    const AddressRuleList any = rulesFor("");
    // ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(known.size(), 1u);
    ASSERT_EQ(any.size(), 1u);
    EXPECT_TRUE(known.front()->needsKnownCity());
    EXPECT_FALSE(any.front()->needsKnownCity());
    const std::vector<RegexGroupName> groups{{QStringLiteral("STR"), 2}, {QStringLiteral("CITY"), 2}};
    const auto best = [&](const AddressRuleList& rules, const char* text) {
        return RuleMatchCollector::collect(rules, groups, QString::fromUtf8(text), nullptr).getBest();
    };
    EXPECT_TRUE(best(known, "Korunní 810, Praha"));
    // The text fits the pattern, as the unmarked rule proves on the next line; only the unknown
    // city makes the difference.
    EXPECT_FALSE(best(known, "Projekt 42, Qxzwvbrt"));
    EXPECT_TRUE(best(any, "Projekt 42, Qxzwvbrt"));
}
