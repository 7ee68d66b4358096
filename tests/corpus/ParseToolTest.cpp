// The parse tool as scripts use it: plain field lines, and JSON lines for
// whole files.
#include "DevToolRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Feeds text to the tool's parse command and checks the exit code and the printed output. Tests
// that expect plain success go through runTool, which returns only the output; the two step limit
// tests call devtool::run themselves because they need the whole result. Each test has its own
// work folder, and the tests share no other state.
QByteArray runTool(const testsupport::ScopedWorkDir& dir, const QStringList& args, const QByteArray& input)
{
    const devtool::Result r =
        devtool::run(dir.path(), QStringList{QStringLiteral("parse")} + args, input, {30000, 60000});
    // An ASSERT cannot be used in a function that returns a value, so after a failure the caller
    // still goes on with whatever output came.
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return r.out;
}

TEST(ParseTool, PrintsTheFieldsOfAGermanSignature)
{
    testsupport::ScopedWorkDir dir;
    const QByteArray out = runTool(dir, {"--german", "--language", "de"},
                                   "Anna Berg\nMuster GmbH\nHauptstr. 5\n80331 M\xc3\xbcnchen\nTel. 089 123456\n"
                                   "anna.berg@muster.de\n");
    const QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Salutation, country and country code do not stand in the input, so the parser has to derive
    // them; the other values are taken from its lines.
    for (const char* expected :
         {"AddressVO_Salutation=Frau", "AddressVO_First_Name=Anna", "AddressVO_Last_Name=Berg",
          "AddressVO_Company=Muster GmbH", "AddressVO_street1=Hauptstr.", "AddressVO_street1HouseNumber=5",
          "AddressVO_City=M\xc3\xbcnchen", "AddressVO_Zip=80331", "AddressVO_Country=Deutschland",
          "AddressVO_CountryISO=DE", "AddressVO_Phone=089 123456", "AddressVO_Email=anna.berg@muster.de"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();
    // Field order, one line per field.
    EXPECT_LT(lines.indexOf("AddressVO_Salutation=Frau"), lines.indexOf("AddressVO_Email=anna.berg@muster.de"));
}

TEST(ParseTool, JsonLinesOnePerInput)
{
    testsupport::ScopedWorkDir dir;
    // Three input lines but only two results: the blank one in the middle is skipped, while a
    // record with empty text still gets its line.
    const QByteArray out = runTool(dir, {"--jsonl"}, "{\"id\": \"a\", \"variant\": \"de\", \"text\": \"HRB 12345\\nAmtsgericht Bonn\"}\n"
                                                "\n"
                                                "{\"id\": 7, \"variant\": \"intl\", \"text\": \"\"}\n");
    const QList<QByteArray> lines = out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << out.toStdString();
    const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
    EXPECT_EQ(first.value("id").toString(), "a");
    EXPECT_EQ(first.value("fields").toObject().value("AddressVO_HandelsRegisterNr").toString(), "HRB 12345");
    EXPECT_EQ(first.value("fields").toObject().value("AddressVO_Amtsgericht").toString(), "Bonn");
    // The value changes from run to run, so only its being a JSON number is checked.
    EXPECT_TRUE(first.value("micros").isDouble());
    const QJsonObject second = QJsonDocument::fromJson(lines[1]).object();
    // The id must come back as a number, since toInt() gives 0 for a JSON string.
    EXPECT_EQ(second.value("id").toInt(), 7);
    EXPECT_TRUE(second.value("fields").toObject().isEmpty());
}

// With a limit of 1 ms most steps are abandoned and left on their workers;
// the process must end cleanly while they may still be running.
TEST(ParseTool, StepLimitOfOneMillisecondEndsCleanlyEveryTime)
{
    testsupport::ScopedWorkDir dir;
    QByteArray input;
    for (int i = 0; i < 60; ++i) {
        // Every record differs: i = 0 gives Lindenallee 1, 30159 and 4400, i = 59 gives
        // Lindenallee 60, 30218 and 4459.
        const QString text = QStringLiteral("Jonas Brandt\nBrandt & Söhne KG\nLindenallee %1\n%2 Hannover\n"
                                            "Deutschland\nTel. +49 511 %3\nj.brandt@brandt-soehne.de")
                                 .arg(i + 1)
                                 .arg(30159 + i)
                                 .arg(4400 + i);
        QJsonObject line{{"id", i}, {"text", text}, {"variant", i % 2 ? "de" : "intl"}};
        input += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    }
    // Five runs with the flag and five without, as a fault at process end may depend on timing and
    // not show in a single run.
    for (const QStringList& mode : {QStringList{"--steps-on-workers"}, QStringList{}}) {
        for (int run = 0; run < 5; ++run) {
            const devtool::Result r = devtool::run(
                dir.path(), QStringList{"parse", "--jsonl", "--step-limit", "1"} + mode, input, {30000, 60000});
            ASSERT_EQ(r.exitCode, 0) << "run " << run << " " << mode.join(' ').toStdString() << ": "
                                     << r.err.toStdString();
            // Abandoned steps may cost fields but never a line: 60 records in, 60 lines out.
            EXPECT_EQ(r.lines().size(), 60);
        }
    }
}

TEST(ParseTool, StepLimitMustBeAPositiveNumber)
{
    testsupport::ScopedWorkDir dir;
    // Zero, a word and a negative number are each refused with exit code 2 and a message naming
    // the option.
    for (const char* bad : {"0", "soon", "-5"}) {
        const devtool::Result r = devtool::run(dir.path(), {"parse", "--step-limit", bad}, "Anna Berg\n");
        EXPECT_EQ(r.exitCode, 2) << bad;
        EXPECT_TRUE(r.err.contains("--step-limit")) << r.err.toStdString();
    }
}

} // namespace
