// The parse, phone and country commands of karvex-dev, run as separate
// processes the way scripts use them.
#include "DevToolRun.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using DevRun = devtool::Result;

DevRun dev(const testsupport::ScopedWorkDir& dir, const QStringList& args, const QByteArray& input = {})
{
    return devtool::run(dir.path(), args, input, {10000, 60000});
}

TEST(ToolsParse, PhoneSplitPrintsCountryAreaAndNumber)
{
    testsupport::ScopedWorkDir dir;
    struct Case {
        const char* number;
        QStringList expected;
    } cases[] = {
        {"+49 (0)89 1234567-0", {"split: yes", "country code: +49", "area code: 089", "number: 1234567-0"}},
        // The bracketed digits are the area code, with the trunk zero.
        {"+1 (212) 555-1234", {"split: yes", "country code: +1", "area code: 0212", "number: 555-1234"}},
    };
    for (const Case& c : cases) {
        const DevRun r = dev(dir, {"phone", "split", QString::fromUtf8(c.number)});
        EXPECT_EQ(r.exitCode, 0) << c.number << r.err.toStdString();
        EXPECT_EQ(r.lines(), c.expected) << c.number;
    }
    EXPECT_EQ(dev(dir, {"phone"}).exitCode, 2);
    EXPECT_EQ(dev(dir, {"phone", "join", "0211"}).exitCode, 2);
}

TEST(ToolsParse, CountryPrintsIsoCodeAndDisplayNames)
{
    testsupport::ScopedWorkDir dir;
    DevRun r = dev(dir, {"country", "Vereinigte", "Staaten"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.lines(), (QStringList{"iso: US", "de: USA", "en: USA"}));
    r = dev(dir, {"country", "United Kingdom"});
    EXPECT_EQ(r.lines().value(0), "iso: GB");
    r = dev(dir, {"country", "Atlantis"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.lines(), QStringList{"iso: -"});
    EXPECT_EQ(dev(dir, {"country"}).exitCode, 2);
}

// --prefs makes the file the application's store: the switches and the
// language in it act on the parse, whether the file is the program's own
// enciphered one or plain properties, and the tool leaves it as it was.
TEST(ToolsParse, PrefsFileActsOnTheParse)
{
    testsupport::ScopedWorkDir dir;
    const QString plain = dir.filePath("plain.properties");
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("language=en\nparser.email.active=false\n");
    }
    const QString enciphered = dir.filePath("settings.prefs");
    ASSERT_EQ(dev(dir, {"prefs", "set", "language", "en", enciphered}).exitCode, 0);
    ASSERT_EQ(dev(dir, {"prefs", "set", "parser.email.active", "false", enciphered}).exitCode, 0);

    const QByteArray text = "Anna Berg\nMuster GmbH\nanna.berg@muster.de\n";
    for (const QString& path : {plain, enciphered}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        const DevRun r = dev(dir, {"parse", "--german", "--prefs", path}, text);
        const std::string out = r.lines().join('\n').toStdString();
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.lines().contains("AddressVO_Salutation=Mrs.")) << path.toStdString() << "\n" << out;
        EXPECT_FALSE(r.lines().join('\n').contains("AddressVO_Email=")) << path.toStdString() << "\n" << out;
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before) << path.toStdString();
    }

    DevRun r = dev(dir, {"parse", "--german"}, text);
    EXPECT_TRUE(r.lines().contains("AddressVO_Email=anna.berg@muster.de")) << r.lines().join('\n').toStdString();

    r = dev(dir, {"parse", "--prefs", dir.filePath("missing.properties")}, text);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.lines().isEmpty());
    EXPECT_EQ(dev(dir, {"parse", "--language", "fr"}, text).exitCode, 2);
    EXPECT_EQ(dev(dir, {"parse", "--bogus"}, text).exitCode, 2);
}

// --separator and --flat-table stand for the input area's choices; the
// automatic separator is the default.
TEST(ToolsParse, SeparatorAndFlatTableOptions)
{
    testsupport::ScopedWorkDir dir;
    const QByteArray text = "Anna Berg|Muster GmbH|089 123456|089 123457\n";
    DevRun r = dev(dir, {"parse", "--german", "--separator", "|"}, text);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.lines().contains("AddressVO_Company=Muster GmbH")) << r.lines().join('\n').toStdString();
    EXPECT_TRUE(r.lines().contains("AddressVO_Fax=089 123457")) << r.lines().join('\n').toStdString();
    r = dev(dir, {"parse", "--german", "--separator", "<OFF>"}, text);
    EXPECT_FALSE(r.lines().contains("AddressVO_Company=Muster GmbH")) << r.lines().join('\n').toStdString();

    const QByteArray columns = "Hans Meier   Tel. 089 123456\nHauptstr. 5   Fax 089 123457\n80331 München\n";
    r = dev(dir, {"parse", "--german", "--separator", "<OFF>", "--flat-table"}, columns);
    EXPECT_TRUE(r.lines().contains("AddressVO_Last_Name=Meier")) << r.lines().join('\n').toStdString();
    r = dev(dir, {"parse", "--german", "--separator", "<OFF>"}, columns);
    EXPECT_FALSE(r.lines().contains("AddressVO_Last_Name=Meier")) << r.lines().join('\n').toStdString();
    EXPECT_EQ(dev(dir, {"parse", "--separator"}, text).exitCode, 2);
}

// A line that is no JSON object is reported and skipped; the others are
// still parsed, and the run says something went wrong.
TEST(ToolsParse, JsonLinesSkipBrokenLines)
{
    testsupport::ScopedWorkDir dir;
    const DevRun r = dev(dir, {"parse", "--jsonl"},
                         "{\"id\": \"x\", \"text\": \"Anna Berg\\nUSt-IdNr.: DE 123 456 789\"}\nnot json\n[1,2]\n{\"id\": \"y\", \"text\": \"Hans Meier\"}\n");
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_EQ(r.lines().size(), 2) << r.lines().join('\n').toStdString();
    EXPECT_TRUE(r.lines()[0].contains("\"id\":\"x\"")) << r.lines()[0].toStdString();
    // Nothing but the result lines reaches stdout, whatever the steps decide.
    EXPECT_TRUE(r.lines()[0].contains("\"AddressVO_UST_NR\":\"DE123456789\"")) << r.lines()[0].toStdString();
    EXPECT_TRUE(r.lines()[1].contains("\"id\":\"y\"")) << r.lines()[1].toStdString();
    EXPECT_TRUE(r.err.contains("skipped")) << r.err.toStdString();
}

} // namespace
