// The webform command of karvex-dev and the web-form stage of its parse,
// run as separate processes.
#include "DevToolRun.h"
#include "TestSupport.h"

#include "addressparser/extractfields/ExtractorField.h"
#include "addressparser/extractfields/ExtractorFieldsStore.h"
#include "util/PreferenceStore.h"

#include <gtest/gtest.h>

namespace {

devtool::Result dev(const testsupport::ScopedWorkDir& dir, const QStringList& args, const QByteArray& input = {})
{
    return devtool::run(dir.path(), args, input, {10000, 60000});
}

TEST(ToolsWebForm, AutomapPrintsTheFieldOfEachNameMappedInOneCall)
{
    testsupport::ScopedWorkDir dir;
    const devtool::Result r = dev(dir, {"webform", "automap", "Email", "E-Mail 2", "email", "Titel", "Mobiltelefon"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.lines(), (QStringList{"Email\tAddressVO_Email", "E-Mail 2\tAddressVO_Email_2", "email\tAddressVO_Email",
                                      "Titel\t-", "Mobiltelefon\tAddressVO_Mobile"}));
    EXPECT_EQ(dev(dir, {"webform"}).exitCode, 2);
    EXPECT_EQ(dev(dir, {"webform", "automap"}).exitCode, 2);
    EXPECT_EQ(dev(dir, {"webform", "map", "x"}).exitCode, 2);
}

// A contact-form mail whose labels the user taught: with the switch on the
// taught fields come from behind their labels, with it off the parse prints
// exactly what it prints without any labels.
TEST(ToolsWebForm, ParseWithTaughtLabelsFillsTheirFieldsOnlyWhenSwitchedOn)
{
    testsupport::ScopedWorkDir dir;
    const QByteArray mail = "Kontaktformular\nKundennummer: A-4711\nR\xc3\xbc""ckruf: ab 14 Uhr\n"
                            "Nachname: M\xc3\xbcller\n";
    const QString plain = dir.filePath("plain.properties");
    {
        // The company step would claim any line that is left.
        PreferenceStore prefs(plain);
        prefs.setValue(QStringLiteral("parser.company.active"), false);
        prefs.save();
    }
    const devtool::Result before = dev(dir, {"parse", "--german", "--prefs", plain}, mail);
    ASSERT_EQ(before.exitCode, 0) << before.err.toStdString();

    const QString taught = dir.filePath("taught.properties");
    {
        ExtractorFieldsStore fields;
        PreferenceStore prefs(taught);
        fields.addIdentifier(QString::fromUtf8("R\u00fcckruf:"), fields.getField(QStringLiteral("AddressVO_Job_Title")));
        fields.addIdentifier(QStringLiteral("Kundennummer:"), fields.getField(QStringLiteral("AddressVO_Pager")));
        fields.writeIdentifiers(prefs);
        prefs.setValue(QStringLiteral("IMPORT_EXTRACT_FIELDS_ENABLED"), false);
        prefs.setValue(QStringLiteral("parser.company.active"), false);
        prefs.save();
    }
    devtool::Result r = dev(dir, {"parse", "--german", "--prefs", taught}, mail);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.text(), before.text());

    {
        PreferenceStore prefs(taught);
        prefs.load();
        prefs.setValue(QStringLiteral("IMPORT_EXTRACT_FIELDS_ENABLED"), true);
        prefs.save();
    }
    r = dev(dir, {"parse", "--german", "--prefs", taught}, mail);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.lines().contains("AddressVO_Job_Title=ab 14 Uhr")) << r.text().toStdString();
    EXPECT_TRUE(r.lines().contains("AddressVO_Pager=A-4711")) << r.text().toStdString();
    EXPECT_NE(r.text(), before.text());
}

} // namespace
