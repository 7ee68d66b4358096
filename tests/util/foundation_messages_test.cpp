/*
 * Checks the way of a text from a .properties file to its caller: the reader turns bytes into a
 * map, a bundle joins the maps that fit a locale, and the message classes look up keys in bundles
 * packed as Qt resources. The tests climb that path from syntax over fallback to the packaged
 * texts and a command line tool. A missing key or bundle does not throw; the key comes back
 * between exclamation marks.
 */
#include "util/AppLogger.h"
#include "util/MessageBundle.h"
#include "util/Messages.h"
#include "util/KvException.h"
#include "util/PropertiesReader.h"

#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using Map = QHash<QString, QString>;

// The name becomes the last part of the generated test's name, so it must be unique and consist of
// letters, digits or underscores.
struct PropertiesCase {
    const char* name;
    QByteArray bytes;
    Map expected;
};

class PropertiesReaderCases : public ::testing::TestWithParam<PropertiesCase> {};

TEST_P(PropertiesReaderCases, Loads)
{
    EXPECT_EQ(PropertiesReader::load(GetParam().bytes), GetParam().expected);
}

// A value keeps its trailing blanks, while blanks around the separator go. Two backslashes at a
// line end are one escaped backslash, so the next line is an entry of its own; a single one joins
// the lines. An unknown escape such as \q just loses its backslash. Bytes are read as Latin-1, so
// FC DF is two letters. The last literal of that case is split before "e" because C++ would read
// the e as a further hex digit of \xDF.
INSTANTIATE_TEST_SUITE_P(
    Syntax, PropertiesReaderCases,
    ::testing::Values(
        PropertiesCase{"CrLfCommentsAndBlankLines",
                       "# comment\r\n! also\r\n\r\n  a=1\r\nb = two words \r\n", {{"a", "1"}, {"b", "two words "}}},
        PropertiesCase{"SeparatorsColonAndBlank", "k1:v1\nk2 v2\nk3   =  v3\nk4=\n k5", {{"k1", "v1"}, {"k2", "v2"}, {"k3", "v3"}, {"k4", ""}, {"k5", ""}}},
        PropertiesCase{"ContinuationSkipsLeadingBlanks", "msg=first \\\r\n    second\r\nnext=x", {{"msg", "first second"}, {"next", "x"}}},
        PropertiesCase{"EvenBackslashesDoNotContinue", "a=x\\\\\nb=y", {{"a", "x\\"}, {"b", "y"}}},
        PropertiesCase{"CommentDoesNotContinue", "# c \\\na=1", {{"a", "1"}}},
        PropertiesCase{"Escapes", "t=a\\tb\\nc\\u00FC\\:\\=\\q", {{"t", QString::fromUtf8("a\tb\nc\xC3\xBC:=q")}}},
        PropertiesCase{"EscapedKeyCharacters", "a\\ b\\=c=d", {{"a b=c", "d"}}},
        PropertiesCase{"Latin1BytesAndLaterDuplicateWins", "s=gr\xFC\xDF\ns=Stra\xDF" "e", {{"s", QString::fromUtf8("Stra\xC3\x9F" "e")}}},
        PropertiesCase{"TrailingBackslashAtEndOfInput", "a=b\\", {{"a", "b"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PropertiesReader, MalformedUnicodeEscapeFails)
{
    // The escape needs four hex digits: G is none, and the second input ends after two.
    EXPECT_THROW(PropertiesReader::load(QByteArray("a=\\u00G1")), IllegalArgumentException);
    EXPECT_THROW(PropertiesReader::load(QByteArray("a=\\u00")), IllegalArgumentException);
}

class MessageBundleTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this helper, and the calling test goes on. The file is closed on
    // return, so the bundle loaded next sees the whole text.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(m_dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Path without locale and ending; load() completes it to names such as messages_de.properties.
    QString base() const { return m_dir.filePath("messages"); }
    testsupport::ScopedWorkDir m_dir;
};

TEST_F(MessageBundleTest, LocaleChainFallsBackToTheBase)
{
    write("messages.properties", "both=English\r\nonlyBase=Base only\r\n");
    write("messages_de.properties", "both=Deutsch\r\numl=gr\\u00FCn\r\n");

    // The locale names a country too, but there is only a file for the language, so the search has
    // to go on from the narrower name to the wider one.
    const auto de = MessageBundle::load(base(), QLocale(QLocale::German, QLocale::Germany), "Test");
    EXPECT_EQ(MessageBundle::lookup(de, "both"), "Deutsch");
    EXPECT_EQ(MessageBundle::lookup(de, "onlyBase"), "Base only");
    EXPECT_EQ(MessageBundle::lookup(de, "uml"), QString::fromUtf8("gr\xC3\xBCn"));
    EXPECT_EQ(MessageBundle::lookup(de, "No_such_key"), "!No_such_key!");
    EXPECT_EQ(MessageBundle::lookup(de, QString()), "!null!");

    // With no French file the base answers, not the German file that happens to lie beside it.
    const auto fr = MessageBundle::load(base(), QLocale(QLocale::French, QLocale::France), "Test");
    EXPECT_EQ(MessageBundle::lookup(fr, "both"), "English");
}

TEST_F(MessageBundleTest, MissingBundleGivesMissingKeyTextsAndLogsOneError)
{
    const QString log = m_dir.filePath("file.log");
    AppLogger::setConsoleEnabled(false);
    AppLogger::setLogFilePath(log);
    const auto none = MessageBundle::load(m_dir.filePath("absent"), QLocale(QLocale::German), "ProbeMessages");
    // Clearing the path before the lookups keeps them out of the log, so the count below concerns
    // load() alone. This fixture does not restore the logger, so the test does it here.
    AppLogger::setLogFilePath(QString());
    AppLogger::setConsoleEnabled(true);
    EXPECT_EQ(none, nullptr);
    // The null result of a failed load is a valid argument for lookup(), so callers need no check
    // of their own.
    EXPECT_EQ(MessageBundle::lookup(none, "Key"), "!Key!");
    EXPECT_EQ(MessageBundle::lookup(none, QString()), "!null!");
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_EQ(text.count("SEVERE: MissingResourceException: Can't find bundle"), 1) << text.toStdString();
}

TEST(Messages, PackagedBundlesAnswerInTheBaseLocale)
{
    // The test environment runs in the C locale, so the English base answers.
    EXPECT_EQ(AddressParserMessages::getString("AddressVO_First_Name"), "First Name");
    EXPECT_EQ(AddressParserMessages::getString("No_such_key"), "!No_such_key!");
    EXPECT_EQ(AddressParserMessages::getString(QString()), "!null!");
    EXPECT_EQ(AddressParserMessages::missingKeyText(QString()), "!null!");
    // getString() hands out the raw pattern; {0} is still to be filled by the caller.
    EXPECT_EQ(UtilMessages::getString("ExceptionTranslator_Unknown_Host_0_Maybe_there_is_a_proxy_problem"),
              "Unknown Host: {0}. Maybe there is a proxy problem.");
}

TEST(Messages, EveryGermanKeyExistsInTheEnglishBase)
{
    const QStringList bases{":/orv2/addressparser/res/messages", ":/orv2/viewutils/messages", ":/orv2/util/messages",
                            ":/orv2/addressparser/export/sl_messages"};
    for (const QString& b : bases) {
        QFile en(b + ".properties");
        QFile de(b + "_de.properties");
        ASSERT_TRUE(en.open(QIODevice::ReadOnly)) << b.toStdString();
        ASSERT_TRUE(de.open(QIODevice::ReadOnly)) << b.toStdString();
        const Map english = PropertiesReader::load(en.readAll());
        const Map german = PropertiesReader::load(de.readAll());
        // Without this check two files that load as empty would pass, as the loop below would have
        // nothing to compare.
        EXPECT_FALSE(english.isEmpty()) << b.toStdString();
        // Checked in one direction only: an English key without a German text falls back to the
        // base, but a key known only in German would show up in exclamation marks under other
        // locales.
        for (auto it = german.constBegin(); it != german.constEnd(); ++it)
            EXPECT_TRUE(english.contains(it.key())) << b.toStdString() << ": " << it.key().toStdString();
    }
}

#ifdef KARVEX_DEV_PATH
TEST(Messages, DevToolPrintsTextsAndTheMissingKeyForm)
{
    struct Case { QStringList args; QString out; };
    const Case cases[] = {
        {{"msg", "AddressVO_First_Name"}, "First Name\n"},
        {{"msg", "AddressVO_First_Name", "--lang", "de"}, "Vorname\n"},
        {{"msg", "AddressVO_First_Name", "--lang", "en"}, "First Name\n"},
        {{"msg", "No_such_key"}, "!No_such_key!\n"},
    };
    for (const Case& c : cases) {
        QProcess p;
        p.start(QStringLiteral(KARVEX_DEV_PATH), c.args);
        // A tool that does not start or runs longer than 20 seconds fails here, so the exit code
        // is read only from a finished run.
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), c.out) << c.args.join(' ').toStdString();
    }
    QProcess bad;
    bad.start(QStringLiteral(KARVEX_DEV_PATH), {"msg", "X", "--lang", "fr"});
    ASSERT_TRUE(bad.waitForFinished(20000));
    // An unsupported language is a usage error with exit code 2, whereas an unknown key above
    // still ends with 0.
    EXPECT_EQ(bad.exitCode(), 2);
}
#endif

} // namespace
