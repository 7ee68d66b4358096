#include "RuleTestSupport.h"

#include "addressparser/parser/AddressRuleRecognizer.h"
#include "addressparser/parser/RuleFileReader.h"
#include "addressparser/parser/WorldRuleBook.h"
#include "TestSupport.h"
#include "util/AppLogger.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

const QStringList kDocument{
    QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
    QStringLiteral("<rules>"),
    QStringLiteral("  <def name=\"ZIP4\">\\d{4}</def>"),
    QStringLiteral("  <re nr=\"1\" iso=\"G\">^({STR}\\p{L}+weg) ({STR_NR}\\d+)$</re>"),
    QStringLiteral("  <re nr=\"2\" iso=\"NL\" redef=\"true\">^({ZIP}{$ZIP4} ?[a-z]{2}) ({CITY}\\p{L}+)$</re>"),
    QStringLiteral("  <re nr=\"3\" iso=\"BE\" redef=\"true\">^({ZIP}{$ZIP4}) ({CITY}\\p{L}+)$</re>"),
    QStringLiteral("  <def name=\"ZIP4\">\\d{9}</def>"),
    QStringLiteral("  <re nr=\"4\" iso=\"NL\">^Postbus ({PO_BOX}\\d+)$</re>"),
    QStringLiteral("</rules>"),
};
const QByteArray kIndex = "-\n-\nD\nR G\nR NL\nR BE\nD\nR NL\n-\n";

QStringList numbers(const AddressRuleList& rules)
{
    QStringList out;
    for (const auto& rule : rules)
        out.append(rule->nr());
    return out;
}

class WorldRuleBookTest : public ruletest::LoggedRuleTest {};

} // namespace

// Read by country or whole, the rules are the same, in file order, and the
// macros count as in the whole file (the first of a name).
TEST_F(WorldRuleBookTest, RulesOfTheAskedCountriesInFileOrderByCountryOrWhole)
{
    const QByteArray stored = ruletest::stored(kDocument).toLatin1();
    const WorldRuleBook byCountry(stored, kIndex);
    ASSERT_TRUE(byCountry.decodesByCountry());
    const QByteArray wrongIndex = "-\nD\nR NL\n";
    const WorldRuleBook whole(stored, wrongIndex);
    EXPECT_FALSE(whole.decodesByCountry());
    EXPECT_TRUE(logText().contains(QStringLiteral("read whole")));

    for (const WorldRuleBook* book : {&byCountry, &whole}) {
        EXPECT_EQ(numbers(book->rulesFor({})), QStringList{"1"});
        EXPECT_EQ(numbers(book->rulesFor({"NL"})), (QStringList{"1", "2", "4"}));
        EXPECT_EQ(numbers(book->rulesFor({"BE", "NL"})), (QStringList{"1", "2", "3", "4"}));
        EXPECT_EQ(numbers(book->all()), (QStringList{"1", "2", "3", "4"}));
        const auto nl = book->rulesFor({"NL"});
        const RegexMatch m = nl[1]->pattern().search(QStringLiteral("1012 AB Amsterdam"));
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(QStringLiteral("ZIP")), QStringLiteral("1012 AB"));
        EXPECT_EQ(nl[1]->iso(), QStringLiteral("NL"));
    }
}

// The build's list of line lengths finds the same lines as reading the file
// through; a list that does not add up to the file is not used, and one
// that adds up but cuts lines wrongly costs only the lines it cuts.
TEST_F(WorldRuleBookTest, LineLengthsFindTheLinesWithoutReadingTheFile)
{
    const QByteArray stored = ruletest::stored(kDocument).toLatin1();
    QList<qsizetype> lengths;
    for (const QByteArray& line : stored.split('\n'))
        if (!line.isEmpty())
            lengths.append(line.size() - 1); // without the CR
    const auto listOf = [](const QList<qsizetype>& ls) {
        QByteArray out;
        for (qsizetype l : ls)
            out += QByteArray::number(l) + '\n';
        return out;
    };
    QList<qsizetype> shifted = lengths;
    shifted[4] -= 3; // rule 2's line cut short, rule 3's begun early
    shifted[5] += 3;
    QList<qsizetype> tooLong = lengths;
    tooLong.last() += 1;
    const struct {
        QByteArray lengths;
        bool byLength;
        QStringList all;
    } cases[] = {
        {listOf(lengths), true, {"1", "2", "3", "4"}},
        {listOf(tooLong), false, {"1", "2", "3", "4"}},
        {QByteArray("12\nx\n"), false, {"1", "2", "3", "4"}},
        {listOf(shifted), true, {"1", "4"}},
    };
    for (const auto& c : cases) {
        const WorldRuleBook book(stored, kIndex, c.lengths);
        ASSERT_TRUE(book.decodesByCountry()) << c.lengths.constData();
        EXPECT_EQ(book.findsLinesByLength(), c.byLength) << c.lengths.constData();
        EXPECT_EQ(numbers(book.all()), c.all) << c.lengths.constData();
    }
}

TEST_F(WorldRuleBookTest, ALineThatDoesNotDecodeLeavesOnlyItsRuleOut)
{
    QString stored = ruletest::stored(kDocument);
    QStringList lines = stored.split(QStringLiteral("\r\n"));
    lines[4] = QStringLiteral("ZZ") + lines[4].mid(2); // rule 2
    const WorldRuleBook book(lines.join(QStringLiteral("\r\n")).toLatin1(), kIndex);
    EXPECT_EQ(numbers(book.rulesFor({"NL"})), (QStringList{"1", "4"}));
    EXPECT_TRUE(logText().contains(QStringLiteral("cannot be read; it is left out")));
}

TEST(WorldRuleBook, ShippedBookReadsByCountryAndKnowsEveryRuleOfTheFile)
{
    const WorldRuleBook& book = WorldRuleBook::shipped();
    EXPECT_TRUE(book.decodesByCountry());
    EXPECT_TRUE(book.findsLinesByLength());
    const AddressRuleList all = book.all();
    const AddressRuleList whole =
        RuleFileReader::readRuleResource(QStringLiteral("/orv2/addressparser/parser/res/ADR_WORLD.txt"));
    ASSERT_EQ(all.size(), whole.size());
    for (size_t i = 0; i < all.size(); i += 13) {
        EXPECT_EQ(all[i]->toString(), whole[i]->toString());
        EXPECT_EQ(all[i]->pattern().pattern(), whole[i]->pattern().pattern());
    }
}

// A gate leaves a rule out only where the rule finds nothing; where it cannot
// answer for sure (no gate, one that does not compile, a long text) the rule
// is tried.
TEST_F(WorldRuleBookTest, GateLeavesOutOnlyRulesTheTextCannotFit)
{
    const unsigned flags = Regex::IgnoreCase | Regex::MultiLine;
    const auto lazy = [&](const QString& gate) {
        return std::make_shared<const AddressRule>(QStringLiteral("9"), QStringLiteral("NL"), QString(),
                                                   QStringLiteral("^({ZIP}\\d{4} ?[a-z]{2})(?![\\p{L}\\d]) ({CITY}\\p{L}+)$"),
                                                   flags, false, false, Regex::Syntax::Rule,
                                                   QList<std::pair<QString, QString>>(), gate);
    };
    const QString zipGate = QStringLiteral("\\A(?=[\\s\\S]*?(?:\\d{4} ?[a-z]{2})(?![\\p{L}\\d]))");
    const QString fits = QStringLiteral("Piet Jansen\r\n1012 AB Amsterdam");
    const QString noZip = QStringLiteral("Piet Jansen\r\nAmsterdam");
    const QString longNoZip = noZip + QString(5000, QLatin1Char(' '));
    struct Case {
        QString gate;
        QString text;
        bool mayMatch;
    } cases[] = {
        {zipGate, fits, true},
        {zipGate, noZip, false},
        {zipGate, QStringLiteral("1012 ABC Amsterdam"), false}, // the check after the code holds in the gate too
        {zipGate, longNoZip, true},
        {QString(), noZip, true},
        {QStringLiteral("(?<open"), noZip, true},
    };
    for (const Case& c : cases) {
        const auto rule = lazy(c.gate);
        EXPECT_EQ(rule->mayMatch(c.text), c.mayMatch) << c.gate.toStdString() << " / " << c.text.toStdString();
        if (rule->pattern().search(c.text).hasMatch())
            EXPECT_TRUE(c.mayMatch) << c.text.toStdString();
    }
    EXPECT_TRUE(logText().contains(QStringLiteral("gate of rule (9) [NL]")));

    // the reader takes the gate from the rule's element
    const QStringList document{
        QStringLiteral("<rules>"),
        QStringLiteral("  <re nr=\"2\" iso=\"NL\" gate=\"") + zipGate +
            QStringLiteral("\">^({ZIP}\\d{4} ?[a-z]{2})(?![\\p{L}\\d]) ({CITY}\\p{L}+)$</re>"),
        QStringLiteral("</rules>"),
    };
    const WorldRuleBook book(ruletest::stored(document).toLatin1(), "-\nR NL\n-\n");
    const AddressRuleList nl = book.rulesFor({"NL"});
    ASSERT_EQ(nl.size(), 1u);
    EXPECT_TRUE(nl[0]->mayMatch(fits));
    EXPECT_FALSE(nl[0]->mayMatch(noZip));
    const WorldRuleBook whole(ruletest::stored(document).toLatin1(), QByteArray());
    ASSERT_FALSE(whole.decodesByCountry());
    for (const WorldRuleBook* b : {&book, &whole}) {
        EXPECT_EQ(numbers(b->rulesFor({"NL"}, fits)), QStringList{"2"});
        EXPECT_TRUE(b->rulesFor({"NL"}, noZip).empty());
    }
}

// With the gate in the line list, a rule the text cannot fit is left out
// before its line is decoded: here a line that does not decode is reported
// only for the text that fits its gate.
TEST_F(WorldRuleBookTest, ListedGateLeavesOutARuleWithoutDecodingItsLine)
{
    const QString gate = QStringLiteral("\\A(?=[\\s\\S]*?\\d{4} ?[a-z]{2}(?![\\p{L}\\d]))");
    QStringList lines = ruletest::stored(kDocument).split(QStringLiteral("\r\n"));
    lines[4] = QStringLiteral("ZZ") + lines[4].mid(2); // rule 2
    const QByteArray index = "-\n-\nD\nR G\nR NL " + HiddenTextDecoder::encode(gate).toLatin1() + "\nR BE\nD\nR NL\n-\n";
    const WorldRuleBook book(lines.join(QStringLiteral("\r\n")).toLatin1(), index);
    ASSERT_TRUE(book.decodesByCountry());
    EXPECT_EQ(numbers(book.rulesFor({"NL"}, QStringLiteral("Amsterdam"))), (QStringList{"1", "4"}));
    EXPECT_FALSE(logText().contains(QStringLiteral("cannot be read")));
    EXPECT_EQ(numbers(book.rulesFor({"NL"}, QStringLiteral("1012 AB Amsterdam"))), (QStringList{"1", "4"}));
    EXPECT_TRUE(logText().contains(QStringLiteral("cannot be read; it is left out")));
}

// The shipped rules' gates, read off each rule by the generator: every rule
// that matches one of these addresses lets it through, and the gates do
// leave out rules of other countries' shapes and names.
TEST(WorldRuleBook, ShippedGatesLetThroughEveryTextTheirRuleMatches)
{
    const struct {
        const char* iso;
        const char* text;
    } cases[] = {
        {"ES", "Marta Ruiz\r\nCalle de Alcalá 120, 3º B\r\n28009 Madrid\r\nEspaña"},
        {"ES", "Calle Mayor 7\r\n46001 Valencia"},
        {"GB", "Flat 2, Baker House\r\n14 Mill Lane\r\nLeeds LS2 7EW\r\nUnited Kingdom"},
        {"US", "1200 Harbor Blvd, Suite 310\r\nOakland, CA 94607\r\nUSA"},
        {"IT", "Via Roma 15\r\n00184 Roma RM\r\nItalia"},
        {"NL", "Keizersgracht 301\r\n1016 EE Amsterdam"},
        {"FR", "12 rue des Lilas\r\n69003 Lyon\r\nFrance"},
        {"BR", "Rua das Flores, 450\r\nSão Paulo - SP\r\n01414-001\r\nBrasil"},
        {"IE", "14 Quay Street\r\nGalway H91 XK2P\r\nIreland"},
        {"SE", "Kungsgatan 47\r\n753 21 Uppsala\r\nSverige"},
        {"PL", "ul. Długa 5\r\n00-238 Warszawa\r\nPolska"},
        {"AE", "Office 1204, Marina Plaza\r\nDubai\r\nUnited Arab Emirates"},
    };
    const WorldRuleBook& book = WorldRuleBook::shipped();
    int gated = 0;
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        int matched = 0;
        const QStringList countries{QString::fromLatin1(c.iso), QStringLiteral("ES"), QStringLiteral("GB")};
        const QStringList kept = numbers(book.rulesFor(countries, text));
        for (const auto& rule : book.rulesFor(countries)) {
            const bool may = rule->mayMatch(text);
            gated += may ? 0 : 1;
            if (!rule->pattern().search(text).hasMatch())
                continue;
            EXPECT_TRUE(may) << rule->toString().toStdString() << " / " << c.text;
            EXPECT_TRUE(kept.contains(rule->nr())) << rule->toString().toStdString() << " / " << c.text;
            matched += rule->iso() == QLatin1String(c.iso) ? 1 : 0;
        }
        EXPECT_GT(matched, 0) << c.text;
    }
    EXPECT_GT(gated, 0);
}
