/*
 * Reads address rules from their XML-like text and checks which rules survive, what their patterns
 * become and what is logged on failure. Definitions are substituted into rules that ask for it,
 * and the result is compiled either while reading or on first use. The two modes treat a broken
 * pattern differently: the first drops the rule, the second keeps it in the list as one that
 * matches nothing. The fixture supplies the log text and a work directory that the tests for
 * failures and external files rely on.
 */
#include "RuleTestSupport.h"

#include "addressparser/parser/RuleFileReader.h"
#include "TestSupport.h"
#include "util/AppLogger.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Adds nothing to its base, which provides logText() and m_dir; the separate name only gives these
// tests a suite of their own.
class RuleFileReaderTest : public ruletest::LoggedRuleTest {};

} // namespace

TEST_F(RuleFileReaderTest, ReadsDefinitionsAndRulesInDocumentOrder)
{
    const QString text = ruletest::stored({
        QStringLiteral("<rules>"),
        QStringLiteral("<def name=\" NR \">\\d+</def>"),
        QStringLiteral("<def name=\"NR\">[a-z]+</def>"),
        QStringLiteral("<re nr=\"12\" iso=\"DE\" force_ctry=\" True \" comment=\"Street first\" redef=\"TRUE\">({STR_NR}{$NR})</re>"),
        QStringLiteral("<re nr=\"13\" force_ctry=\"yes\">({ZIP}{$NR})</re>"),
        QStringLiteral("<re nr=\"14\" redef=\"true\">({ZIP}(unclosed)</re>"),
        QStringLiteral("<re nr=\"15\" redef=\"true\">a{$MISSING}b</re>"),
        QStringLiteral("<re nr=\"16\"> </re>"),
        QStringLiteral("<other><re nr=\"99\">x</re></other>"),
        QStringLiteral("</rules>"),
    });
    // Of the six re elements, 12, 13 and 15 remain. Rule 14 does not compile, 16 holds only a
    // blank, and 99 is nested inside another element instead of standing directly under the root.
    const AddressRuleList rules = RuleFileReader::parseRules(text);
    ASSERT_EQ(rules.size(), 3u);

    // First definition wins; its blank-padded name counts trimmed.
    EXPECT_EQ(rules[0]->pattern().pattern(), QStringLiteral("({STR_NR}\\d+)"));
    EXPECT_EQ(rules[0]->toString(), QStringLiteral("(12) [DE] Street first"));
    // The attribute value is trimmed and compared without regard to case, so " True " counts; any
    // other word, such as the "yes" of the next rule, leaves the flag off.
    EXPECT_TRUE(rules[0]->forceCountry());
    // Entry 0 stands for the whole match and has no name, so a group's position in the list equals
    // its capture number. The inserted \d+ brings no group of its own.
    EXPECT_EQ(rules[0]->groupNames(), (QStringList{QString(), QStringLiteral("STR_NR")}));

    // Without redef the reference stays as written; iso absent is "".
    EXPECT_EQ(rules[1]->pattern().pattern(), QStringLiteral("({ZIP}{$NR})"));
    EXPECT_EQ(rules[1]->iso(), QStringLiteral(""));
    EXPECT_FALSE(rules[1]->forceCountry());

    // The rule that does not compile is left out silently; an undefined
    // reference stays in the pattern.
    EXPECT_EQ(rules[2]->nr(), QStringLiteral("15"));
    EXPECT_EQ(rules[2]->pattern().pattern(), QStringLiteral("a{$MISSING}b"));
    EXPECT_FALSE(logText().contains(QStringLiteral("Error while reading regexp")));
}

TEST_F(RuleFileReaderTest, DamagedOrLfOnlyFilesLogAndGiveNoRules)
{
    // Stored rule text has CRLF line ends. The rules here are well formed, and changing the line
    // ends alone is enough to make the reader refuse the text.
    const QString lfOnly = ruletest::stored({QStringLiteral("<rules>"), QStringLiteral("<re>a</re>"),
                                             QStringLiteral("</rules>")})
                               .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_TRUE(RuleFileReader::parseRules(lfOnly).empty());
    // Here the line ends are right but the closing tag is absent. The whole text is given up: the
    // complete rule in front of the damage is not returned either.
    EXPECT_TRUE(RuleFileReader::parseRules(ruletest::stored({QStringLiteral("<rules><re>a</re>")})).empty());
    EXPECT_TRUE(logText().contains(QStringLiteral("Error while reading regexp.Ex=\n")));
}

TEST_F(RuleFileReaderTest, MissingSourcesAreReported)
{
    EXPECT_TRUE(RuleFileReader::readRuleResource(QStringLiteral("/orv2/no/such/ADR.txt")).empty());
    // A null source is treated like an empty one and yields an empty list instead of failing.
    EXPECT_TRUE(RuleFileReader::readRules(nullptr).empty());
    EXPECT_TRUE(logText().contains(QStringLiteral("ADR not available")));

    // The optional separates a file that could not be read, which has no value, from one that was
    // read but holds no rules. The relative name is looked up in the fixture's directory, as the
    // successful read below shows.
    EXPECT_FALSE(RuleFileReader::readRuleFile(QStringLiteral("extra.dat")).has_value());
    EXPECT_TRUE(logText().contains(QStringLiteral("Error while reading file 'extra.dat' .Ex=\n")));

    QFile extra(m_dir.filePath(QStringLiteral("extra.dat")));
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.write(ruletest::stored({QStringLiteral("<r><re nr=\"1\">x</re></r>")}).toUtf8());
    // Closing flushes the buffered text; without it the reader could find an empty or partial
    // file, since the QFile object lives until the end of the test.
    extra.close();
    const auto fromFile = RuleFileReader::readRuleFile(QStringLiteral("extra.dat"));
    ASSERT_TRUE(fromFile.has_value());
    EXPECT_EQ(fromFile->size(), 1u);
}

// Rules of a checked file keep their pattern text until first use; one that
// fails to compile all the same stays in the list, is logged once and
// matches nothing, and the other rules work as read.
TEST_F(RuleFileReaderTest, RulesCompiledOnFirstUseKeepTheirPlaceAndABrokenOneMatchesNothing)
{
    const QString text = ruletest::stored({
        QStringLiteral("<rules>"),
        QStringLiteral("<re nr=\"1\" iso=\"NL\">({ZIP}\\d{4} ?[A-Z]{2})</re>"),
        QStringLiteral("<re nr=\"2\" iso=\"NL\">({ZIP}(unclosed)</re>"),
        QStringLiteral("</rules>"),
    });
    const AddressRuleList rules = RuleFileReader::parseRules(text, RuleFileReader::Compile::OnFirstUse);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0]->groupNames(), (QStringList{QString(), QStringLiteral("ZIP")}));
    // The two letters match although the text has them in lower case, so rules compile without
    // regard to case. The earlier "12" is passed over because four digits are required.
    const RegexMatch zip = rules[0]->pattern().search(QStringLiteral("Postbus 12, 1012 ab Amsterdam"));
    ASSERT_TRUE(zip.hasMatch());
    EXPECT_EQ(zip.captured(QStringLiteral("ZIP")), QStringLiteral("1012 ab"));

    EXPECT_FALSE(rules[1]->hasGroup(QStringLiteral("ZIP")));
    EXPECT_FALSE(rules[1]->pattern().search(QStringLiteral("unclosed")).hasMatch());
    EXPECT_FALSE(rules[1]->pattern().search(QString()).hasMatch());
    // Three uses of the broken rule leave one message, so the failed compile is remembered and not
    // repeated. The double blank comes from the empty comment at the end of the rule's
    // description.
    EXPECT_EQ(logText().count(QStringLiteral("Rule (2) [NL]  does not compile")), 1);
}

TEST_F(RuleFileReaderTest, ShippedRuleFilesLoad)
{
    // Lower bounds instead of exact counts let rules be added without touching this test, while a
    // file that stops parsing still fails it.
    EXPECT_GT(RuleFileReader::readRuleResource(QStringLiteral("/orv2/addressparser/parser/res/ADR.txt")).size(), 40u);
    EXPECT_GE(RuleFileReader::readRuleResource(QStringLiteral("/orv2/addressparser/parser/res/HALLE_STAND.txt")).size(), 5u);
}

TEST_F(RuleFileReaderTest, RulesMarkedInEngineSyntaxCompileAsWritten)
{
    // The opening angle bracket of a named group is written as &lt; because the rules are XML
    // text; the reader must turn it back before compiling.
    const QString text = ruletest::stored({
        QStringLiteral("<rules>"),
        QStringLiteral("<def name=\"NR\">(?&lt;STR_NR>\\d+)</def>"),
        QStringLiteral("<re nr=\"1\" syntax=\"engine\" redef=\"true\">(?&lt;ZIP>\\d{5}) {$NR}</re>"),
        QStringLiteral("<re nr=\"2\">({ZIP}\\d{4})</re>"),
        QStringLiteral("</rules>"),
    });
    // Both modes have to agree on the same text, including the expansion of {$NR}, whose group
    // STR_NR must appear after the rule's own ZIP. The syntax is chosen for each rule separately,
    // so the second rule still uses the ({NAME}...) form.
    for (auto compile : {RuleFileReader::Compile::WhileReading, RuleFileReader::Compile::OnFirstUse}) {
        const AddressRuleList rules = RuleFileReader::parseRules(text, compile);
        ASSERT_EQ(rules.size(), 2u);
        EXPECT_EQ(rules[0]->pattern().syntax(), Regex::Syntax::Perl);
        EXPECT_EQ(rules[0]->groupNames(), (QStringList{QString(), QStringLiteral("ZIP"), QStringLiteral("STR_NR")}));
        EXPECT_EQ(rules[0]->pattern().search(QStringLiteral("12345 7")).captured(QStringLiteral("STR_NR")),
                  QStringLiteral("7"));
        EXPECT_EQ(rules[1]->pattern().syntax(), Regex::Syntax::Rule);
        EXPECT_EQ(rules[1]->pattern().search(QStringLiteral("x 1234")).captured(QStringLiteral("ZIP")),
                  QStringLiteral("1234"));
    }
}
