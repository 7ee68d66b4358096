/*
 * Checks that address rules rewritten into engine syntax compile to the same expressions as their
 * rule-syntax sources. Documents are read into rule lists through RuleFileReader, and engineForms
 * brings both lists to one notation, so that a source and its rewritten or shipped counterpart can
 * be compared entry by entry. The tests go from single patterns through a small document and
 * refused input to the shipped rule sets, whose sources come from a folder fixed at build time.
 */
#include "addressparser/parser/RuleFileReader.h"
#include "addressparser/parser/RuleSyntaxTranslator.h"
#include "addressparser/parser/WorldRuleBook.h"
#include "util/Regex.h"
#include "util/XmlMemento.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

/// The rules of a plain (not enciphered) rule document as the program reads them.
AddressRuleList rulesOf(const QString& document)
{
    AddressRuleList rules;
    const auto root = XmlMemento::createReadRoot(document);
    // Definitions are gathered from the document before the first rule is read, because each rule
    // is handed them to resolve its {$NAME} references.
    const auto definitions = RuleFileReader::collectDefinitions(*root);
    for (const MementoPtr& re : root->getChildren(QStringLiteral("re")))
        if (auto rule = RuleFileReader::ruleFromElement(*re, definitions, RuleFileReader::Compile::OnFirstUse))
            rules.push_back(std::move(rule));
    return rules;
}

/// What the engine compiles for each rule.
QStringList engineForms(const AddressRuleList& rules)
{
    // Rule-syntax patterns are translated here, while the others already hold engine text and are
    // taken as they are. Without this a rewritten rule would differ from its source by notation
    // alone.
    QStringList forms;
    for (const auto& rule : rules) {
        const Regex& p = rule->pattern();
        forms.append(p.syntax() == Regex::Syntax::Rule ? Regex::translateRuleSyntax(p.pattern()) : p.pattern());
    }
    return forms;
}

QString readSource(const char* name)
{
    // KARVEX_RULE_SOURCES must be a string literal, since it is joined to "/" at compile time. A
    // file that cannot be opened yields a null string.
    QFile f(QStringLiteral(KARVEX_RULE_SOURCES "/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// An opening parenthesis directly followed by {NAME} becomes (?<NAME>. In "[({$]{$A}\({B}" nothing
// changes: the first parenthesis stands in a character class and the second is escaped. An
// unclosed {$ does not hide the real group after it.
TEST(RuleSyntaxTranslatorTest, MacroReferencesStayWhileGroupsAreTranslated)
{
    struct Case {
        const char* rule;
        const char* engine;
    } cases[] = {
        {"({ZIP}\\d{5}) {$CITY}", "(?<ZIP>\\d{5}) {$CITY}"},
        {"({$WORD})({CITY}{$WORD})", "({$WORD})(?<CITY>{$WORD})"},
        {"[({$]{$A}\\({B}", "[({$]{$A}\\({B}"},
        {"{$unclosed ({X}a)", "{$unclosed (?<X>a)"},
        {"{$A B}({X}a)", "{$A B}(?<X>a)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuleSyntaxTranslator::translateKeepingMacros(QString::fromUtf8(c.rule)), QString::fromUtf8(c.engine))
            << c.rule;
}

TEST(RuleSyntaxTranslatorTest, RewrittenDocumentCompilesTheSamePatternsLineForLine)
{
    // Rule 1 refers to a macro that holds a complete group, so it can be rewritten with the
    // reference left in place. Rule 2 expands to "({ZIP}\d{5}) ({CITY}\w+)": the first parenthesis
    // belongs to the rule, but its group name to the macro.
    const QString source = QStringLiteral(
        "<rules>\n"
        "  <!-- <re>not a rule</re> -->\n"
        "  <def name=\"NR\">({STR_NR}\\d+)</def>\n"
        "  <def name=\"OPEN\">{ZIP}\\d{5})</def>\n"
        "  <re nr=\"1\" iso=\"DE\" comment=\"a > b\" redef=\"true\">(?&lt;=^|\\s)({STR}\\p{L}+) {$NR}</re>\n"
        "  <re nr=\"2\" redef=\"true\">({$OPEN} ({CITY}\\w+)</re>\n"
        "  <re nr=\"3\">({ZIP}{$NR})</re>\n"
        "</rules>\n");
    const RuleSyntaxTranslator::Result result = RuleSyntaxTranslator::translate(source);
    ASSERT_FALSE(result.document.isNull()) << result.problems.join(QLatin1Char('\n')).toStdString();
    // Rule 2's macro opens a named group only once expanded: it stays in rule syntax.
    EXPECT_EQ(result.translatedRules, 2);
    // The commented-out rule counts in neither total: 2 translated and 1 kept make up the three
    // real rules.
    EXPECT_EQ(result.keptRules, 1);
    EXPECT_EQ(result.document.count(QLatin1Char('\n')), source.count(QLatin1Char('\n')));
    EXPECT_EQ(result.document.count(QStringLiteral("syntax=\"engine\"")), 2);

    const AddressRuleList before = rulesOf(source);
    const AddressRuleList after = rulesOf(result.document);
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(engineForms(after), engineForms(before));
    EXPECT_EQ(after[0]->pattern().syntax(), Regex::Syntax::Perl);
    EXPECT_EQ(after[1]->pattern().syntax(), Regex::Syntax::Rule);
    EXPECT_EQ(after[0]->comment(), QStringLiteral("a > b"));
    EXPECT_EQ(after[1]->pattern().search(QStringLiteral("12345 Bonn")).captured(QStringLiteral("ZIP")),
              QStringLiteral("12345"));
}

TEST(RuleSyntaxTranslatorTest, DocumentsItCannotRewriteAreRefused)
{
    // A rule with a nested element, a document cut off before its closing tag, and an empty rule.
    // Refusal means a null document together with at least one reported problem.
    for (const char* text : {"<rules><re>a<b/>c</re></rules>", "<rules><re>a</re>", "<rules><re/></rules>"}) {
        const RuleSyntaxTranslator::Result result = RuleSyntaxTranslator::translate(QString::fromUtf8(text));
        EXPECT_TRUE(result.document.isNull()) << text;
        EXPECT_FALSE(result.problems.isEmpty()) << text;
    }
}

TEST(RuleSyntaxTranslatorTest, ShippedRulesCompileWhatTheirSourcesSay)
{
    struct File {
        const char* source;
        const char* shipped;
    } files[] = {
        {"ADR.xml", "/orv2/addressparser/parser/res/ADR.txt"},
        {"HALLE_STAND.xml", "/orv2/addressparser/parser/res/HALLE_STAND.txt"},
    };
    for (const File& f : files) {
        const AddressRuleList source = rulesOf(readSource(f.source));
        const AddressRuleList shipped = RuleFileReader::readRuleResource(QString::fromLatin1(f.shipped));
        // Two empty lists would compare equal, so a source that gave no rules has to stop the test
        // here.
        ASSERT_GT(source.size(), 0u) << f.source;
        EXPECT_EQ(engineForms(shipped), engineForms(source)) << f.source;
        for (const auto& rule : shipped)
            EXPECT_EQ(rule->pattern().syntax(), Regex::Syntax::Perl) << f.source << " rule " << rule->nr().toStdString();
    }
    const AddressRuleList worldSource = rulesOf(readSource("ADR_WORLD.xml"));
    const AddressRuleList worldShipped = WorldRuleBook::shipped().all();
    ASSERT_GT(worldSource.size(), 0u);
    EXPECT_EQ(engineForms(worldShipped), engineForms(worldSource));
    for (const auto& rule : worldShipped)
        EXPECT_EQ(rule->pattern().syntax(), Regex::Syntax::Perl) << "world rule " << rule->nr().toStdString();
}
