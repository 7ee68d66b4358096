#include "util/Regex.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <atomic>
#include <thread>
#include <vector>

namespace {

class CountingStop : public StopCondition {
public:
    explicit CountingStop(int stopAfter) : m_stopAfter(stopAfter) {}
    bool shouldStop() const override { return ++m_asked > m_stopAfter; }
    int asked() const { return m_asked; }

private:
    int m_stopAfter;
    mutable int m_asked = 0;
};

class AlwaysStop : public StopCondition {
public:
    bool shouldStop() const override { return true; }
};

} // namespace

TEST(RegexTest, RuleSyntaxNamesGroupsAndNumbersAllGroupsByOpeningParenthesis)
{
    auto re = Regex::compileRule(QStringLiteral("(\\w+) ({ZIP}\\d{5}) (?:x)?({CITY}[a-z]+)"));
    EXPECT_EQ(re->groupCount(), 3);
    EXPECT_EQ(re->groupNumbers("ZIP"), QList<int>{2});
    EXPECT_EQ(re->groupNumbers("CITY"), QList<int>{3});
    RegexMatch m = re->search(QStringLiteral("at 12345 xbonn"));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured("ZIP"), "12345");
    EXPECT_EQ(m.captured(2), "12345");
    EXPECT_EQ(m.captured("CITY"), "bonn");
    EXPECT_EQ(m.capturedStart("ZIP"), 3);
    EXPECT_EQ(m.captured(1), "at");
}

TEST(RegexTest, RuleRewriteLeavesEscapesClassesAndQuotesAlone)
{
    struct Case {
        const char* rule;
        const char* engine;
    };
    const Case cases[] = {
        {"({A}x)", "(?<A>x)"},
        {"\\({A}x)", "\\({A}x)"},
        {"[({A}]x", "[({A}]x"},
        {"[]({A}]", "[]({A}]"},
        {"[^]({A}]", "[^]({A}]"},
        {"[[:alpha:]({A}]", "[[:alpha:]({A}]"},
        {"[\\]({A}]", "[\\]({A}]"},
        {"\\Q({A}\\E({B}y)", "\\Q({A}\\E(?<B>y)"},
        {"a{2,3}({N_1}b)", "a{2,3}(?<N_1>b)"},
        {"({})", "({})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Regex::translateRuleSyntax(QString::fromUtf8(c.rule)), QString::fromUtf8(c.engine)) << c.rule;
}

TEST(RegexTest, KeepsUndefinedNameApartFromNonParticipatingGroupAndEmptyCapture)
{
    auto re = Regex::compileRule(QStringLiteral("({A}a)|({B}b)({E}x*)"));
    RegexMatch m = re->search(QStringLiteral("b"));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_FALSE(m.isGroupDefined("NOPE"));
    EXPECT_TRUE(m.captured("NOPE").isNull());
    EXPECT_TRUE(m.isGroupDefined("A"));
    EXPECT_FALSE(m.hasCaptured("A"));
    EXPECT_TRUE(m.captured("A").isNull());
    EXPECT_EQ(m.capturedStart("A"), -1);
    EXPECT_TRUE(m.hasCaptured("E"));
    EXPECT_FALSE(m.captured("E").isNull());
    EXPECT_TRUE(m.captured("E").isEmpty());
    EXPECT_EQ(m.captured("B"), "b");
}

TEST(RegexTest, DuplicateNamesGiveTheGroupThatTookPart)
{
    auto re = Regex::compileRule(QStringLiteral("({N}\\d+)x|y({N}[a-z]+)"));
    EXPECT_EQ(re->search("12x").captured("N"), "12");
    EXPECT_EQ(re->search("yab").captured("N"), "ab");
}

TEST(RegexTest, FlagsUnicodeAndNewlines)
{
    EXPECT_FALSE(Regex::compile("straße")->find("STRASSE"));
    EXPECT_TRUE(Regex::compile("österreich", Regex::IgnoreCase)->find(QStringLiteral("ÖSTERREICH")));
    EXPECT_FALSE(Regex::compile("^b$")->find("a\r\nb\r\nc"));
    // Multi-line with CR LF: "$" stands before the CR, so "b" alone is a line.
    EXPECT_TRUE(Regex::compile("^b$", Regex::MultiLine)->find("a\r\nb\r\nc"));
    EXPECT_TRUE(Regex::compile("^b$", Regex::MultiLine)->find("a\rb\rc"));
    EXPECT_TRUE(Regex::compile("^\\w+$")->find(QStringLiteral("Müller")));
    EXPECT_TRUE(Regex::compile("\\d")->find(QStringLiteral("\u0663"))); // Arabic-Indic three
}

TEST(RegexTest, OffsetsAreUtf16IndicesAndBrokenSurrogatesDoNotFail)
{
    const QString text = QStringLiteral("\U0001F600 ab") + QChar(0xD800) + QStringLiteral(" 12");
    RegexMatch m = Regex::compile("\\d+")->search(text);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.capturedStart(), text.indexOf("12"));
    EXPECT_EQ(Regex::compile("ab")->search(text).capturedStart(), 3);
}

TEST(RegexTest, WholeAnchoredAndAllMatches)
{
    auto digits = Regex::compile("\\d+");
    EXPECT_TRUE(digits->matches("123"));
    EXPECT_FALSE(digits->matches("123a"));
    EXPECT_TRUE(digits->matchAt("a12", 1).hasMatch());
    EXPECT_FALSE(digits->matchAt("a12", 0).hasMatch());
    QStringList found;
    for (const RegexMatch& m : digits->searchAll("1 22 333"))
        found << m.captured();
    EXPECT_EQ(found, (QStringList{"1", "22", "333"}));
    EXPECT_EQ(Regex::compile("x*")->searchAll("ab").size(), 3);
    EXPECT_FALSE(digits->search("12", 5).hasMatch());
    EXPECT_FALSE(digits->search(QString()).hasMatch());
    EXPECT_TRUE(Regex::compile("^$")->matches(QString()));
}

// A pattern searched often is run by other means than one searched a few
// times; the answers must not change with the number of searches.
TEST(RegexTest, AnswersStayTheSameForPatternsSearchedOften)
{
    auto groups = Regex::compileRule("({A}x)?({B}\\d+)");
    auto digits = Regex::compile("[0-9]+");
    auto stars = Regex::compile("y*");
    auto stopped = Regex::compile("b\\d");
    auto runaway = Regex::compile("(b+)+c");
    const QString manyB = QString(200, QLatin1Char('b')) + "1";
    const QString noEnd = QString(40, QLatin1Char('b'));
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // From here on the patterns run as machine code.
        if (round == 30)
            Regex::waitForMachineCode();
        RegexMatch m = groups->search("k 42");
        ASSERT_TRUE(m.hasMatch());
        EXPECT_TRUE(m.captured("A").isNull());
        EXPECT_EQ(m.captured("B"), "42");
        EXPECT_EQ(m.capturedStart("B"), 2);
        EXPECT_TRUE(digits->matches("123"));
        EXPECT_FALSE(digits->matches("123a"));
        EXPECT_FALSE(digits->matches("a123"));
        EXPECT_EQ(digits->matchAt("a12b", 1).captured(), "12");
        EXPECT_FALSE(digits->matchAt("a12", 0).hasMatch());
        EXPECT_EQ(stars->searchAll("ayb").size(), 4); // "" "y" "" ""
        CountingStop afterThree(3);
        EXPECT_FALSE(stopped->search(manyB, 0, &afterThree).hasMatch());
        EXPECT_EQ(afterThree.asked(), 4);
        EXPECT_EQ(stopped->search(manyB).capturedStart(), 199);
        EXPECT_FALSE(runaway->find(noEnd));
    }
}

TEST(RegexTest, ReplaceAndSplit)
{
    auto re = Regex::compileRule("({D}\\d)(\\w)");
    EXPECT_EQ(re->replaceAll("1a-2b", "${D}<$2>\\$"), "1<a>$-2<b>$");
    EXPECT_EQ(re->replaceAll("none", "x"), "none");
    EXPECT_EQ(Regex::compile("\\s*,\\s*")->split("a , b,c,,"), (QStringList{"a", "b", "c"}));
}

TEST(RegexTest, SyntaxErrorIsAnException)
{
    EXPECT_THROW(Regex::compile("(unclosed"), PatternSyntaxException);
    EXPECT_THROW(Regex::compileRule("({BAD NAME}x)"), PatternSyntaxException);
}

TEST(RegexTest, CatastrophicBacktrackingEndsAsNoMatchThroughTheLimit)
{
    const QString input = QString(10000, QLatin1Char('a'));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(Regex::compile("(a+)+b")->find(input));
    EXPECT_FALSE(Regex::compile("(a|aa)*c")->find(input));
    EXPECT_FALSE(Regex::compile("^(\\w+\\s?)*$")->find(input + "!"));
    EXPECT_LT(timer.elapsed(), 10000);
}

TEST(RegexTest, StopConditionEndsSearchAndIsNotSharedBetweenCalls)
{
    // Every "a" is a start position the search tries before the match at the end.
    auto re = Regex::compile("a\\d");
    const QString text = QString(200, QLatin1Char('a')) + "1";
    AlwaysStop stop;
    EXPECT_FALSE(re->find(text, &stop));
    CountingStop afterThree(3);
    EXPECT_FALSE(re->search(text, 0, &afterThree).hasMatch());
    EXPECT_EQ(afterThree.asked(), 4);
    // The same compiled pattern in a later call without a stop condition finds it.
    EXPECT_TRUE(re->find(text));
    CountingStop generous(100000);
    EXPECT_TRUE(re->find(text, &generous));
}

// A condition that only another thread or the clock changes is asked before
// the search of a short text; a longer one asks it at each start position,
// so it ends soon after the condition turns.
TEST(RegexTest, ConditionsChangedFromOutsideAreAskedBeforeShortSearches)
{
    class OutsideStop : public CountingStop {
    public:
        using CountingStop::CountingStop;
        bool changesFromOutside() const override { return true; }
    };
    auto re = Regex::compile("a\\d");
    const QString shortText = QString(200, QLatin1Char('a')) + "1";
    const QString longText = QString(2000, QLatin1Char('a')) + "1";
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        if (round == 20)
            Regex::waitForMachineCode();
        OutsideStop now(0);
        EXPECT_FALSE(re->find(shortText, &now));
        EXPECT_EQ(now.asked(), 1);
        OutsideStop never(1000000);
        EXPECT_EQ(re->search(shortText, 0, &never).capturedStart(), 199);
        EXPECT_EQ(never.asked(), 1);
        OutsideStop afterThree(3);
        EXPECT_FALSE(re->find(longText, &afterThree));
        EXPECT_EQ(afterThree.asked(), 4); // once before, then at each position
        OutsideStop later(1000000);
        EXPECT_EQ(re->search(longText, 0, &later).capturedStart(), 1999);
        EXPECT_GT(later.asked(), 1000);
    }
}

// Long patterns keep their text in a compact form and are cached by a
// digest: the text comes back exactly, the anchored forms made from it
// later match as the pattern says, and a pattern differing in one
// character is another pattern.
TEST(RegexTest, LongPatternsKeepTheirTextExactlyAndAreCachedByIt)
{
    QString words;
    for (int i = 0; i < 1000; ++i)
        words += QStringLiteral("w%1|").arg(i);
    struct Case {
        QString pattern;
        QString subject;
        QString zip;
    } cases[] = {
        {QStringLiteral("(?:") + words + QStringLiteral("straße) ({ZIP}\\d{5}) 🏠"),
         QStringLiteral("w699 12345 🏠"), QStringLiteral("12345")},
        {QStringLiteral("(?:") + words + QStringLiteral("x) ({ZIP}\\d{4})"), QStringLiteral("w3 1234"),
         QStringLiteral("1234")},
    };
    for (const Case& c : cases) {
        ASSERT_GT(c.pattern.size(), 4096);
        auto a = Regex::compileRule(c.pattern, Regex::IgnoreCase);
        EXPECT_EQ(a->pattern(), c.pattern);
        EXPECT_EQ(Regex::compileRule(QString(c.pattern), Regex::IgnoreCase).get(), a.get());
        QString other = c.pattern;
        other[1] = QLatin1Char('!');
        EXPECT_NE(Regex::compileRule(other, Regex::IgnoreCase).get(), a.get());
        EXPECT_EQ(a->matchWhole(c.subject).captured(QStringLiteral("ZIP")), c.zip);
        EXPECT_EQ(a->matchAt(QStringLiteral("= ") + c.subject, 2).captured(QStringLiteral("ZIP")), c.zip);
        EXPECT_FALSE(a->matchAt(QStringLiteral("= ") + c.subject, 1).hasMatch());
    }
}

TEST(RegexTest, CompiledPatternsAreCachedAndSharedBetweenThreads)
{
    auto a = Regex::compileRule("({X}\\d+)", Regex::IgnoreCase);
    auto b = Regex::compileRule("({X}\\d+)", Regex::IgnoreCase);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), Regex::compileRule("({X}\\d+)").get());

    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                const QString n = QString::number(t * 1000 + i);
                if (Regex::compileRule("({X}\\d+)", Regex::IgnoreCase)->search("n=" + n).captured("X") != n)
                    ++wrong;
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(wrong.load(), 0);
}

// The same text object asked for again gets its pattern at once; a text
// changed in place after it was compiled is compiled as what it says now.
TEST(RegexTest, APatternTextChangedInPlaceIsCompiledAnew)
{
    QString text = QString::fromLatin1("a+");
    const auto first = Regex::compile(text);
    EXPECT_EQ(Regex::compile(text).get(), first.get());
    EXPECT_NE(Regex::compile(text, Regex::IgnoreCase).get(), first.get());
    text[0] = u'b';
    const auto changed = Regex::compile(text);
    EXPECT_TRUE(changed->matches(QStringLiteral("bb")));
    EXPECT_FALSE(changed->matches(QStringLiteral("aa")));
    EXPECT_TRUE(first->matches(QStringLiteral("aa")));
    text.chop(1);
    EXPECT_TRUE(Regex::compile(text)->matches(QStringLiteral("b")));
    EXPECT_FALSE(Regex::compile(text)->matches(QStringLiteral("bb")));
}

// A long pattern is searched from several threads, parse after parse, while
// its machine code is made and its interpreter form is given up; searches
// on either form, anchored ones and one started from inside another search
// give the same answers throughout.
TEST(RegexTest, LongPatternsAnswerAlikeWhileTheirMachineCodeIsMade)
{
    QString words;
    for (int i = 0; i < 900; ++i)
        words += QStringLiteral("gasse%1|").arg(i);
    auto rule = Regex::compileRule(QStringLiteral("(?:") + words + QStringLiteral("weg) ({NO}\\d+)"));
    ASSERT_GT(rule->pattern().size(), Regex::kMachineCodeLength);

    // Asks the same pattern again from within a running search.
    class NestedSearch : public StopCondition {
    public:
        explicit NestedSearch(const Regex& re) : m_re(re) {}
        bool shouldStop() const override
        {
            if (!m_re.find(QStringLiteral("gasse12 7")))
                ++failures;
            return false;
        }
        mutable int failures = 0;

    private:
        const Regex& m_re;
    };

    std::atomic<int> wrong{0};
    auto check = [&](int n) {
        const QString no = QString::number(n);
        const QString line = QStringLiteral("gasse%1 ").arg(n % 900) + no;
        if (rule->search(QStringLiteral("an ") + line).captured(QStringLiteral("NO")) != no)
            ++wrong;
        if (rule->matchWhole(line).captured(QStringLiteral("NO")) != no)
            ++wrong;
        if (rule->matchAt(QStringLiteral("= ") + line, 2).capturedStart() != 2 ||
            rule->matchAt(QStringLiteral("= ") + line, 1).hasMatch())
            ++wrong;
        if (rule->find(QStringLiteral("gasse 12")) || rule->matches(QStringLiteral("weg 1x")))
            ++wrong;
        NestedSearch nested(*rule);
        if (!rule->find(QStringLiteral("xx weg 3"), &nested) || nested.failures != 0)
            ++wrong;
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 120; ++i) {
                if (t == 0)
                    Regex::beginRound();
                check(t * 1000 + i);
            }
        });
    }
    for (auto& th : threads)
        th.join();
    Regex::waitForMachineCode();
    for (int i = 0; i < 40; ++i)
        check(i);
    EXPECT_EQ(wrong.load(), 0);
}

// Once long patterns have used up the memory allowed for their machine
// code, a further one gets it only when it is searched in most parses: one
// met in a few parses stays with the interpreter, one searched parse after
// parse gets machine code after all.
TEST(RegexTest, BeyondTheBudgetOnlyLongPatternsSearchedInMostParsesGetMachineCode)
{
    // Patterns of their own each time, also when the test runs again in the
    // same process.
    static int made = 0;
    int madeHere = 0;
    const auto longRule = [&madeHere] {
        QString words;
        for (int i = 0; i < 2500; ++i)
            words += QStringLiteral("u%1x%2|").arg(made).arg(i);
        ++made;
        ++madeHere;
        return Regex::compile(QStringLiteral("(?:") + words + QStringLiteral("ende) (\\d+)"));
    };
    const auto searchOften = [](const Regex& re) {
        for (int i = 0; i < 20; ++i)
            re.find(QStringLiteral("ende 1"));
        Regex::waitForMachineCode();
    };
    // Fill the budget (tests before this one may have used part of it).
    std::vector<std::shared_ptr<const Regex>> filling;
    std::shared_ptr<const Regex> refused;
    while (!refused && madeHere < 200) {
        auto re = longRule();
        ASSERT_GT(re->pattern().size(), Regex::kMachineCodeLength);
        searchOften(*re);
        if (re->runsAsMachineCode())
            filling.push_back(re);
        else
            refused = re;
    }
    ASSERT_TRUE(refused) << "the budget never ran out";
    auto hot = longRule();
    searchOften(*hot);
    ASSERT_FALSE(hot->runsAsMachineCode());

    for (int round = 0; round < 96; ++round) {
        Regex::beginRound();
        EXPECT_TRUE(hot->find(QStringLiteral("u%1x7 ende 2").arg(made - 1)));
        if (round % 4 == 0) {
            EXPECT_FALSE(refused->find(QStringLiteral("nichts")));
        }
    }
    Regex::waitForMachineCode();
    EXPECT_TRUE(hot->runsAsMachineCode());
    EXPECT_FALSE(refused->runsAsMachineCode());
    EXPECT_EQ(hot->search(QStringLiteral("ende 42")).captured(1), "42");
}
