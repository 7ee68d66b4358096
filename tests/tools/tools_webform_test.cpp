// The webform command of karvex-dev, run as a separate process.
#include "DevToolRun.h"
#include "TestSupport.h"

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

} // namespace
