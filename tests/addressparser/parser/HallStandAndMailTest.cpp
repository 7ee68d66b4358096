/*
 * Checks two parser steps on made-up input. The hall and stand step matches rules against address
 * lines, stores up to two locations asserted here and marks the matched lines with a code. The
 * mail step finds the buyer's address between fixed marker texts and leaves its text unchanged
 * when the markers do not fit. The hall rules are static, so the tests set them before a step
 * parses and put them back at the end.
 */
#include "RuleTestSupport.h"

#include "addressparser/parser/EbayMailExtractor.h"
#include "addressparser/parser/HallStandRecognizer.h"

#include <gtest/gtest.h>

TEST(HallStandRecognizerTest, FindsTwoLocationsWithTheShippedRules)
{
    // An empty list selects the shipped rules.
    HallStandRecognizer::setRulesForTesting({});
    HallStandRecognizer step(nullptr);
    auto lines = ruletest::lines({QStringLiteral("Muster AG"), QStringLiteral("Halle 4.1, Stand B12"),
                                  QStringLiteral("Hall 3 / Booth 3A42")});
    step.parse(*lines);
    EXPECT_EQ(step.locations[0].hall, QStringLiteral("4.1"));
    EXPECT_EQ(step.locations[0].stand, QStringLiteral("B12"));
    EXPECT_TRUE(step.locations[1].found);
    EXPECT_EQ(step.locations[1].hall, QStringLiteral("3"));
    EXPECT_EQ(step.locations[1].stand, QStringLiteral("3A42"));
    // Matched lines are marked in place with 14; the company line keeps 0.
    EXPECT_EQ(ruletest::codes(*lines), (QList<int>{0, 14, 14}));
}

TEST(HallStandRecognizerTest, PartsTakePrecedenceOverWholeGroups)
{
    struct Case {
        const char* pattern;
        const char* text;
        const char* hall;
        const char* stand;
    };
    // Hall parts are joined with a dot, "4" and "1" to "4.1", stand parts without one, "B" and
    // "12" to "B12". An empty first part drops the dot, an empty second part keeps it, giving
    // "4.". In the "H" case the first part matches as empty, so the hall is empty rather than
    // null.
    const Case cases[] = {
        {"H({H_NR_P1}\\d*)\\.({H_NR_P2}\\d*) S({S_NR_P1}[A-Z])({S_NR_P2}\\d+)", "H4.1 SB12", "4.1", "B12"},
        {"H({H_NR_P1}\\d*)\\.({H_NR_P2}\\d*)", "H.1", "1", "-"},
        {"H({H_NR_P1}\\d*)\\.({H_NR_P2}\\d*)", "H4.", "4.", "-"},
        {"H({H_NR_P1}\\d*)({H_NR}x)?", "H", "", "-"},
        {"H({H_NR}\\d+) S({S_NR}\\w+)", "H7 S9", "7", "9"},
    };
    for (const Case& c : cases) {
        HallStandRecognizer::setRulesForTesting({ruletest::rule(QString::fromUtf8(c.pattern), QStringLiteral("G"))});
        HallStandRecognizer step(nullptr);
        auto lines = ruletest::lines({QString::fromUtf8(c.text)});
        step.parse(*lines);
        auto show = [](const QString& s) { return s.isNull() ? QStringLiteral("-") : s; };
        EXPECT_TRUE(step.locations[0].found) << c.text;
        EXPECT_EQ(show(step.locations[0].hall), QString::fromUtf8(c.hall)) << c.text;
        EXPECT_EQ(show(step.locations[0].stand), QString::fromUtf8(c.stand)) << c.text;
    }
    // This rule matches the line but has no hall or stand group, so no location is found and the
    // line keeps its code.
    HallStandRecognizer::setRulesForTesting({ruletest::rule(QStringLiteral("Halle"), QStringLiteral("G"))});
    HallStandRecognizer none(nullptr);
    auto lines = ruletest::lines({QStringLiteral("Halle")});
    none.parse(*lines);
    EXPECT_FALSE(none.locations[0].found);
    EXPECT_EQ(ruletest::codes(*lines), (QList<int>{0}));
    HallStandRecognizer::setRulesForTesting({});
}

TEST(EbayMailExtractorTest, CutsTheBuyerBlockByItsMarkers)
{
    const QString sep(65, QLatin1Char('-'));
    const QString mail = QStringLiteral("Hallo,\nHerzlichen Glückwunsch!  Der folgende Artikel wurde gerade verkauft:\n"
                                        "Erhalten Sie Ihre Bezahlung. Zahlungsinformation jetzt senden\n"
                                        "Artikelbezeichnung: Buch\n---- Käufer ----\n"
                                        "Angemeldete Adresse des K\uFFFDufers\nAdresse: Hans Meier\n"
                                        "Hauptstr. 5\n  \n80331 München\n") +
                         sep + QStringLiteral("\nRest\nSicherheitstipp\n");
    EbayMailExtractor extractor(mail);
    ASSERT_TRUE(extractor.extract());
    // The result runs from the article line to the separator. The buyer heading, the line with the
    // damaged umlaut and the blank line are gone, and removing "Adresse:" leaves the space before
    // the name.
    EXPECT_EQ(extractor.text(), QStringLiteral("Artikelbezeichnung: Buch\n Hans Meier\nHauptstr. 5\n80331 München\n"));

    // replace() changes its string in place, so each variant works on a copy of the mail.
    const QString noSeparator = QString(mail).replace(sep, QStringLiteral("==="));
    // A first marker at index 0 is refused too; some text has to come before it.
    const QString atStart = mail.mid(mail.indexOf(QStringLiteral("Herzlichen")));
    const QString outOfOrder = QString(mail).replace(QStringLiteral("Sicherheitstipp"), QStringLiteral("x")).prepend(QStringLiteral("Sicherheitstipp\n"));
    for (const QString& bad : {noSeparator, atStart, outOfOrder}) {
        EbayMailExtractor e(bad);
        EXPECT_FALSE(e.extract());
        EXPECT_EQ(e.text(), bad);
    }
    EbayMailExtractor bought;
    EXPECT_TRUE(bought.parseBoughtMail(QStringLiteral("x Sie haben den folgenden Artikel auf eBay gekauft.\nJetzt Bezahlen\n"
                                                      "Artikelbezeichnung\n") + sep + QStringLiteral("\nSicherheitstipp")));
    EXPECT_EQ(bought.text(), QStringLiteral("Artikelbezeichnung\n"));
    EXPECT_FALSE(EbayMailExtractor().extract());
}
