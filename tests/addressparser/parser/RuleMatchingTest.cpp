/*
 * Covers how address rules are run against text and how one winning match is chosen. collect()
 * gathers the matches of the rules, and best() must reach the same winner while leaving out
 * searches that can not change it, judged by score bounds and by whether a pattern keeps to one
 * line. A counting stop condition makes the skipped searches visible. Further tests join
 * unclassified lines into one text and mark a match back onto them, match tokens only at permitted
 * boundaries, and check that bounds can be read from a rule before it is compiled.
 */
#include "RuleTestSupport.h"

#include "addressparser/parser/AddressRuleRecognizer.h"
#include "addressparser/parser/RuleFieldCollector.h"
#include "addressparser/parser/TextSegmentJoiner.h"
#include "addressparser/parser/TokenBoundaryPattern.h"

#include <gtest/gtest.h>

namespace {

// The first line takes positions 0 to 10 and its CRLF 11 and 12, so "80331 München" starts at 13
// and ends at 25. Lengths and offsets expected further down depend on this layout.
const QString kText = QStringLiteral("Hauptstr. 5\r\n80331 München\r\n");
// Matches 26 characters of kText, from 0 to 25, since its \s+ runs over the line break. With four
// filled fields it scores 8.
const QString kFull = QStringLiteral("({STR}\\S+)\\s({STR_NR}\\d+)\\s+({ZIP}\\d{5})\\s({CITY}\\S+)");
// Matches the 13 characters of the second line and fills two fields, for a score of 4.
const QString kZipCity = QStringLiteral("({ZIP}\\d{5})\\s({CITY}\\S+)");

/// Counts how often a search asks whether to stop: once for each place it tries.
struct CountingStop : StopCondition {
    bool shouldStop() const override
    {
        // The return value is fixed to false, so counting never shortens the search being
        // measured.
        ++asked;
        return false;
    }
    // Must be mutable because shouldStop() is const in the interface and still has to count.
    mutable int asked = 0;
};

RuleFieldCollector collect(const AddressRuleList& rules, const QString& text)
{
    // Passes no stop condition, so the result serves as the reference against which the shortcuts
    // of best() are compared.
    return RuleMatchCollector::collect(rules, AddressRuleRecognizer::groupDescriptors(), text, nullptr);
}

} // namespace

TEST(RuleMatchingTest, BestMatchByScoreThenLengthThenRuleOrder)
{
    struct Case {
        const char* name;
        QStringList patterns;
        const char* bestNr;
    };
    // Rules are numbered from 1 in list order. In "longer wins" both rules fill ZIP and CITY, but
    // the first stops after "80331 M" with 7 characters against 13. In the tie case STATE captures
    // an empty string, which leaves score and length equal, so the earlier rule wins although the
    // later one could have scored more.
    const Case cases[] = {
        {"score 8 first", {kFull, kZipCity}, "1"},
        {"score 8 second", {kZipCity, kFull}, "2"},
        // Same groups: the longer match wins, whatever the order.
        {"longer wins", {QStringLiteral("({ZIP}\\d{5})\\s({CITY}M)"), kZipCity}, "2"},
        {"equal: earlier rule", {kZipCity, kZipCity}, "1"},
        // A blank capture adds nothing.
        {"blank group", {QStringLiteral("({ZIP}\\d{5})\\s({CITY}\\S+)({STATE}\\s*)"), kZipCity}, "1"},
        // A rule with more groups than it fills ties with an earlier one.
        {"tie with a stronger rule later", {kZipCity, QStringLiteral("({ZIP}\\d{5})\\s({CITY}\\S+)({STATE}[ \\t]*)")}, "1"},
        {"strongest rule finds nothing", {QStringLiteral("({STR}x)({STR_NR}y)({ZIP}z)({CITY}w)"), kZipCity}, "2"},
        {"weak rule after a strong match", {kFull, kZipCity, QStringLiteral("({CITY}M\\S+)")}, "1"},
    };
    for (const Case& c : cases) {
        AddressRuleList rules;
        for (int i = 0; i < c.patterns.size(); ++i)
            rules.push_back(ruletest::rule(c.patterns[i], QStringLiteral("DE"), false, QString::number(i + 1)));
        RuleFieldCollector collector = collect(rules, kText);
        ASSERT_TRUE(collector.getBest()) << c.name;
        EXPECT_EQ(collector.getBest()->getRule().nr(), QLatin1String(c.bestNr)) << c.name;
        // best() may skip rules that collect() runs, so its answer is held against the same
        // expected rule and the same start position.
        const auto best = RuleMatchCollector::best(rules, AddressRuleRecognizer::groupDescriptors(), kText, nullptr);
        ASSERT_TRUE(best) << c.name;
        EXPECT_EQ(best->getRule().nr(), QLatin1String(c.bestNr)) << c.name;
        EXPECT_EQ(best->getSpan().start, collector.getBest()->getSpan().start) << c.name;
    }
}

// A search asks its stop condition at each start position it tries; a rule
// that can not outscore the match found is not searched at all.
TEST(RuleMatchingTest, BestLeavesOutRulesThatCanNotWin)
{
    const auto full = ruletest::rule(kFull);
    const auto zipCity = ruletest::rule(kZipCity);
    CountingStop fullOnly;
    // The strong rule alone sets the measure: the number of questions its own search asks.
    RuleMatchCollector::best({full}, AddressRuleRecognizer::groupDescriptors(), kText, &fullOnly);
    CountingStop both;
    // The weaker rule is listed first on purpose. Equal counts then show that the rules are tried
    // by what they can score, not in list order: once the match with score 8 is found, a rule
    // limited to 4 is not searched.
    const auto best = RuleMatchCollector::best({zipCity, full}, AddressRuleRecognizer::groupDescriptors(), kText, &both);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->getRule().pattern().pattern(), kFull);
    // Rules out the empty success in which neither search asked anything and the two counts agree
    // at zero.
    EXPECT_GT(fullOnly.asked, 0);
    EXPECT_EQ(both.asked, fullOnly.asked);
    // Without a match of the strong rule the weaker one is searched.
    CountingStop none;
    // Without a street line the strong rule finds nothing, so there is no score to beat and
    // skipping the weaker rule would lose the match.
    const QString zipOnly = QStringLiteral("80331 München\r\n");
    const auto weak = RuleMatchCollector::best({zipCity, full}, AddressRuleRecognizer::groupDescriptors(), zipOnly, &none);
    ASSERT_TRUE(weak);
    EXPECT_EQ(weak->getRule().pattern().pattern(), kZipCity);
}

// Whether a pattern can take a line break into its match is read off its
// text; what the text does not make plain counts as able to.
TEST(RuleMatchingTest, PatternsThatKeepToOneLine)
{
    // A negated class may appear here only if it shuts out line breaks, as [^\s,;] does through
    // \s. The \r?$ and \n in the last pattern stand inside looks, so they never become part of the
    // match. The call (?&CITY) is acceptable because the group it names keeps to one line itself.
    const char* oneLine[] = {
        "^[ \\t>]*(?<CITY>\\p{L}[\\p{L}\\p{M}.'\\x{2019}\\- \\t]{0,50}?)[ \\t]*$",
        "(?=[^\\r\\n]{2,90}$)(?<ZIP>\\d{5})(?![\\p{L}\\d])",
        "[^\\s,;]+\\b(?:a|b)(?&CITY)(?<CITY>x)",
        "[a-z\\-\\]]\\x{00B7}\\.",
        // what a look tests consumes nothing
        "(?<=[\\s,]\\d)\\d{3}(?=[ \\t]*(?:,|\\r?$))(?!(?:[^,]*[ \\t])?\\n)",
    };
    for (const char* p : oneLine)
        EXPECT_TRUE(RuleMatchCollector::keepsToOneLine(QString::fromUtf8(p))) << p;
    // Some entries take a break by inclusion, such as [\t-\r], which spans codes 9 to 13 and so
    // holds LF, or [^\r], which still admits LF. Others, like (?s)a, could not match one but use
    // constructs that are not analysed. A wrong false only costs a search, whereas a wrong true
    // could drop a winning rule.
    const char* mayCross[] = {
        "a\\sb",         "a.b",          "[\\s\\S]",     "[^,]",          "\\R",          "\\n",
        "[\\x00-\\x7f]", "\\x{0a}",     "\\x0D",        "(?s)a",         "(?x)a b",      "(a)\\1",
        "[\\t-\\r]",     "\\P{L}",       "[[:space:]]",  "\\p{Cc}",       "[^\\r]",
        "(?P=n)",        "\\k<n>",       "[a",           "a\\\n",
        // a group in a look may be called from outside it
        "(?=(?<CITY>\\s))(?&CITY)", "(?!(\\s))(?1)",
    };
    for (const char* p : mayCross)
        EXPECT_FALSE(RuleMatchCollector::keepsToOneLine(QString::fromUtf8(p))) << p;
}

// A rule that can reach no more than the best score and matches within one
// line is left out once the best match is as long as the text's longest line;
// where a line is longer it is still searched and may win.
TEST(RuleMatchingTest, BestLeavesOutOneLineRulesShorterThanTheBestMatch)
{
    // Spans the line break in kText with 26 characters, which is the length a one-line rule has to
    // beat.
    const auto twoLines = ruletest::rule(kFull, QStringLiteral("DE"), false, QStringLiteral("1"));
    // Names the same four fields as kFull, so its score bound is equal and only the length can
    // decide. Its classes exclude CR and LF, which keeps it within a line.
    const auto oneLine = ruletest::rule(
        QStringLiteral("({STR}[^\\r\\n\\d]+?)[ \\t]({STR_NR}\\d+)[ \\t]({ZIP}\\d{5})[ \\t]({CITY}[^\\r\\n]+)"),
        QStringLiteral("DE"), false, QStringLiteral("2"));
    // If this rule were not recognised as a one-line pattern, it would be searched for both texts
    // and the test would no longer exercise the shortcut.
    ASSERT_TRUE(RuleMatchCollector::keepsToOneLine(oneLine->pattern().pattern()));
    struct Case {
        QString text;
        const char* bestNr;
        bool leftOut;
    };
    // The added line of the first text has 17 characters, fewer than the 26 already matched, so
    // rule 2 can not win and is skipped. In the second text the line has 40 characters, so rule 2
    // must be searched, and it wins by length.
    const Case cases[] = {
        {kText + QStringLiteral("Am Weg 1 80331 Au\r\n"), "1", true},
        {kText + QStringLiteral("Am Langen Weg 12 80331 München-Schwabing\r\n"), "2", false},
    };
    for (const Case& c : cases) {
        const std::string label = c.text.toStdString();
        // Comes from running both rules without the shortcut, so it is the answer best() has to
        // reproduce in rule, start and length.
        const auto expected = collect({twoLines, oneLine}, c.text).getBest();
        ASSERT_TRUE(expected) << label;
        EXPECT_EQ(expected->getRule().nr(), QLatin1String(c.bestNr)) << label;
        CountingStop both;
        const auto best = RuleMatchCollector::best({twoLines, oneLine}, AddressRuleRecognizer::groupDescriptors(),
                                                   c.text, &both);
        ASSERT_TRUE(best) << label;
        EXPECT_EQ(best->getRule().nr(), QLatin1String(c.bestNr)) << label;
        EXPECT_EQ(best->getSpan().start, expected->getSpan().start) << label;
        EXPECT_EQ(best->length(), expected->length()) << label;
        // left out: the search asks no more than that of the other rule alone
        CountingStop alone;
        // Rule 1 alone gives the base count. Equality with the run of both rules shows that rule 2
        // was never searched; a higher count shows that it was.
        RuleMatchCollector::best({twoLines}, AddressRuleRecognizer::groupDescriptors(), c.text, &alone);
        if (c.leftOut)
            EXPECT_EQ(both.asked, alone.asked) << label;
        else
            EXPECT_GT(both.asked, alone.asked) << label;
    }
}

TEST(RuleMatchingTest, ScoresSortsAndDescribesMatches)
{
    // Rules a and c share one pattern and differ only in number, so their matches tie and must
    // keep list order, while b moves to the front by score.
    AddressRuleList rules{ruletest::rule(kZipCity, QStringLiteral("DE"), false, QStringLiteral("a")),
                          ruletest::rule(kFull, QStringLiteral("DE"), false, QStringLiteral("b")),
                          ruletest::rule(kZipCity, QStringLiteral("DE"), false, QStringLiteral("c"))};
    RuleFieldCollector collector = collect(rules, kText);
    const auto sorted = collector.getSortedMatches();
    ASSERT_EQ(sorted.size(), 3u);
    QStringList order;
    for (const auto& m : sorted)
        order.append(m->getRule().nr());
    EXPECT_EQ(order, (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(sorted[0]->getScore(), 8);
    // A negative result means that the match ranks earlier, so the better match compares as -1
    // against the weaker one. Zero is returned for equal score and length even though the rules
    // differ.
    EXPECT_EQ(sorted[1]->compareTo(*sorted[2]), 0);
    EXPECT_EQ(sorted[1]->compareTo(*sorted[0]), 1);
    EXPECT_EQ(sorted[0]->compareTo(*sorted[1]), -1);

    // Built directly from a search instead of through the collector, so the description shows a
    // match that has not been through scoring and sorting. In kText this match both starts at 13
    // and is 13 characters long, so the 13 in the string can not tell start from length.
    RuleMatch fresh(rules[0]->pattern().search(kText), rules[0], AddressRuleRecognizer::groupDescriptors());
    EXPECT_TRUE(fresh.toString().startsWith(QStringLiteral("DE ForceCountry:false a (13|2|-1) "))) << fresh.toString().toStdString();
    EXPECT_TRUE(fresh.toString().endsWith(QStringLiteral("ZIP(2): 80331\nCITY(2): München\n")));
}

TEST(RuleMatchingTest, JoinedTextRunsAcrossClassifiedLinesAndMarksThem)
{
    // Name and Phone are already classified and the two lines with code 0 are open. The phone line
    // lies between the two halves of the address, which is the case the joiner has to bridge.
    auto lines = ruletest::lines({QStringLiteral("Hans Muster"), QStringLiteral("Hauptstr. 5"),
                                  QStringLiteral("Tel. 089 123"), QStringLiteral("80331 München")},
                                 {ClassifiedLine::Name, 0, ClassifiedLine::Phone, 0});
    TextSegmentJoiner joiner(*lines);
    const QString text = joiner.buildText();
    // The leading name line leaves no trace, while the phone line between open lines becomes a
    // single blank with its own CRLF. A rule can therefore run across it without seeing the phone
    // number.
    EXPECT_EQ(text, QStringLiteral("Hauptstr. 5\r\n \r\n80331 München\r\n"));
    const RegexMatch m = Regex::compileRule(QStringLiteral("Hauptstr[^$]*?München"), Regex::MultiLine)->search(text);
    RuleToken span;
    span.start = int(m.capturedStart(0));
    // A RuleToken ends on its last character, whereas capturedEnd() gives the position after it,
    // hence the minus one.
    span.end = int(m.capturedEnd(0)) - 1;
    joiner.markRange(span, ClassifiedLine::Address);
    // The phone line lies inside the marked range and loses its Phone code to Address, which has
    // the value 3. The name line, outside the joined text, keeps its own code.
    EXPECT_EQ(ruletest::codes(*lines), (QList<int>{ClassifiedLine::Name, 3, 3, 3}));

    // A match whose last character is the CR right after a line still takes that line.
    auto two = ruletest::lines({QStringLiteral("abc"), QStringLiteral("def")});
    TextSegmentJoiner joiner2(*two);
    // The text itself is not needed here, but the joiner has to build it before markRange() can
    // relate positions to lines.
    joiner2.buildText();
    // Position 3 is the CR after "abc", which fills 0 to 2. The second line starts at 5 and must
    // stay untouched.
    joiner2.markRange(RuleToken{0, 0, 3}, ClassifiedLine::Address);
    EXPECT_EQ(ruletest::codes(*two), (QList<int>{3, 0}));
}

TEST(TokenBoundaryPatternTest, PatternsMatchOnlyAsATokenOfTheirOwn)
{
    TokenBoundaryPattern list;
    EXPECT_EQ(list.size(), 0);
    EXPECT_TRUE(list.add(QStringLiteral("({C}DE)\\s?({N}\\d{9})")));
    EXPECT_TRUE(list.add(QStringLiteral("ATU\\d{8}")));
    ASSERT_EQ(list.size(), 2);
    // The list wraps each pattern in its boundary conditions, so what is tested is the stored form
    // and not the bare pattern passed to add().
    const Regex& vat = *list.patterns().at(0);
    struct Case {
        const char* text;
        bool found;
    };
    // Accepted neighbours are the ends of the text, blanks, line breaks, a comma, a bar and a
    // trailing hyphen. A letter in front, a tenth digit, a slash behind or enclosing brackets rule
    // the token out. Unlike address rules, these patterns respect case, so "de" does not match.
    const Case cases[] = {
        {"DE123456789", true},       {"USt-IdNr.: DE 123456789, HRB 1", true}, {"x\nDE123456789|y", true},
        {"DE123456789-", true},      {"XDE123456789", false},                 {"DE1234567890", false},
        {"de123456789", false},      {"DE123456789/", false},                 {"(DE123456789)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vat.find(QString::fromLatin1(c.text), &NullCallback::instance()), c.found) << c.text;
    // A full stop may follow as well, and the added boundaries must not disturb the named groups
    // of the original pattern.
    const RegexMatch m = vat.search(QStringLiteral("Nr.: DE 123456789."), 0, &NullCallback::instance());
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(QStringLiteral("C")), QStringLiteral("DE"));
    EXPECT_EQ(m.captured(QStringLiteral("N")), QStringLiteral("123456789"));
    EXPECT_TRUE(list.patterns().at(1)->find(QStringLiteral("ATU12345678")));

    // The exception has to leave the list as it was, which the size check after it confirms.
    EXPECT_THROW(list.add(QStringLiteral("a)")), PatternSyntaxException);
    EXPECT_EQ(list.size(), 2) << "a pattern that does not compile is not added";
    EXPECT_FALSE(NullCallback::instance().shouldStop());
}

namespace {

std::shared_ptr<const AddressRule> lazyRule(const QString& pattern)
{
    // Hands over the pattern as text only; compiling waits until the rule's pattern is first
    // needed, so the bound can be asked for beforehand.
    return std::make_shared<const AddressRule>(QStringLiteral("1"), QStringLiteral("DE"), QStringLiteral(""), pattern,
                                               Regex::IgnoreCase | Regex::MultiLine, false);
}

class RuleBoundTest : public ruletest::LoggedRuleTest {};

} // namespace

// A rule not compiled yet has its bound read off its text; it is the bound
// the compiled pattern gives.
TEST_F(RuleBoundTest, BoundsOfCompiledAndUncompiledRulesAgree)
{
    struct Case {
        const char* pattern;
        int bound;
    };
    // ZIP, CITY and STATE are worth 2 each, so the second pattern gives 6 through three spellings
    // of a named group. In the third, (?<= and (?<! resemble the start of (?<name> but open
    // lookbehinds and must not count. OTHER is not among the descriptors and adds 0.
    const Case cases[] = {
        {"({ZIP}\\d{5})\\s({CITY}\\S+)", 4},
        {"(?<ZIP>\\d{5}) (?P<CITY>x)(?'STATE'y)", 6},
        {"(?<=a)(?<!b)({ZIP}1)", 2},
        {"({STR}a)|({STR}b)({HOUSE}c)", 3},
        {"({OTHER}a)(?:b)", 0},
    };
    const auto& groups = AddressRuleRecognizer::groupDescriptors();
    for (const Case& c : cases) {
        const QString pattern = QString::fromLatin1(c.pattern);
        // The first call reads the bound from the text of a rule nobody has used yet; the second
        // asks a rule made by the ordinary test helper. Both have to agree, otherwise best() would
        // rank a rule differently depending on whether it had been compiled.
        EXPECT_EQ(lazyRule(pattern)->scoreBound(groups), c.bound) << c.pattern;
        EXPECT_EQ(ruletest::rule(pattern)->scoreBound(groups), c.bound) << c.pattern;
    }
}

// A rule whose macros are expanded when it is compiled counts the groups
// those macros open, also those a macro names in turn.
TEST_F(RuleBoundTest, GroupsOpenedInsideMacrosCountBeforeTheRuleIsCompiled)
{
    // Macros are replaced in list order. {$LINE} brings in ZIP and the reference {$TOWN}, which
    // the next entry then turns into CITY, for 2 + 2 = 4. {$UNUSED} is never referred to, so its
    // STATE must not raise the bound.
    const QList<std::pair<QString, QString>> macros = {
        {QStringLiteral("{$LINE}"), QStringLiteral("({ZIP}\\d{5}) {$TOWN}")},
        {QStringLiteral("{$TOWN}"), QStringLiteral("({CITY}\\S+)")},
        {QStringLiteral("{$UNUSED}"), QStringLiteral("({STATE}x)")},
    };
    const auto rule = std::make_shared<const AddressRule>(
        QStringLiteral("1"), QStringLiteral("DE"), QStringLiteral(""), QStringLiteral("^{$LINE}$"),
        Regex::IgnoreCase | Regex::MultiLine, false, false, Regex::Syntax::Rule, macros);
    const auto& groups = AddressRuleRecognizer::groupDescriptors();
    // Asked before pattern() is called, so the value comes from the uncompiled rule. The find()
    // after it shows that compiling expands the same macros.
    EXPECT_EQ(rule->scoreBound(groups), 4);
    ASSERT_TRUE(rule->pattern().find(QStringLiteral("04109 Leipzig")));
    EXPECT_EQ(ruletest::rule(QStringLiteral("^({ZIP}\\d{5}) ({CITY}\\S+)$"))->scoreBound(groups), 4);

    // A macro named only by one replaced after it stays unreplaced: its
    // groups do not count. A reference of another form is searched for.
    const QList<std::pair<QString, QString>> late = {
        {QStringLiteral("{$STATE}"), QStringLiteral("({STATE}[A-Z]{2})")},
        {QStringLiteral("{$LINE}"), QStringLiteral("({ZIP}\\d{5}) {$STATE}")},
    };
    // {$STATE} has already had its turn when {$LINE} introduces it, so it stays in the pattern as
    // plain text. Only ZIP counts, giving 2 instead of 4.
    const auto lateRule = std::make_shared<const AddressRule>(
        QStringLiteral("2"), QStringLiteral("DE"), QStringLiteral(""), QStringLiteral("^{$LINE}$"),
        Regex::IgnoreCase | Regex::MultiLine, false, false, Regex::Syntax::Rule, late);
    EXPECT_EQ(lateRule->scoreBound(groups), 2);
    const QList<std::pair<QString, QString>> other = {{QStringLiteral("%TOWN%"), QStringLiteral("({CITY}\\S+)")}};
    const auto otherRule = std::make_shared<const AddressRule>(
        QStringLiteral("3"), QStringLiteral("DE"), QStringLiteral(""), QStringLiteral("^%TOWN%$"),
        Regex::IgnoreCase | Regex::MultiLine, false, false, Regex::Syntax::Rule, other);
    // Only CITY is opened, for 2, which shows that a macro name need not have the {$NAME} form to
    // be found.
    EXPECT_EQ(otherRule->scoreBound(groups), 2);
}

TEST_F(RuleBoundTest, ARuleThatCanNotWinIsNotCompiled)
{
    // The character class is never closed, so compiling must fail, yet the group name can still be
    // read and limits the rule to 2 points against the 8 of kFull.
    const auto broken = lazyRule(QStringLiteral("({CITY}[a-"));
    const auto best = RuleMatchCollector::best({ruletest::rule(kFull), broken},
                                               AddressRuleRecognizer::groupDescriptors(), kText, nullptr);
    ASSERT_TRUE(best);
    // A failed compile would have been logged, so silence here proves that the rule was passed
    // over on its bound alone.
    EXPECT_FALSE(logText().contains(QStringLiteral("does not compile")));
    // With no competitor the broken rule has to be tried. It then logs its failure and gives no
    // match, which also confirms that the earlier check looked for the right message.
    EXPECT_FALSE(RuleMatchCollector::best({broken}, AddressRuleRecognizer::groupDescriptors(), kText, nullptr));
    EXPECT_TRUE(logText().contains(QStringLiteral("does not compile")));
}
