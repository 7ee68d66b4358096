// The program's start-up, run in this process up to the missing tray.
#include "TestSupport.h"

#include "addressparser/Plugin.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/model/EmailFormatterBase.h"
#include "addressparser/model/ParserServices.h"

#include <QSystemTrayIcon>
#include <gtest/gtest.h>

namespace {

TEST(PluginTest, StartUpInstallsTheParsersEmailRecognitionForTheFormatters)
{
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "the start must end at the missing tray";
    testsupport::ScopedWorkDir dir;
    const BracketEmailFormatter formatter;
    const AddressVO record;
    const QString value = QStringLiteral("Mail: info@müller.de");
    ASSERT_EQ(formatter.format(value, record), value) << "nothing installed before the start";

    Plugin plugin;
    EXPECT_EQ(plugin.run(), 1);
    EXPECT_TRUE(ParserServices::emailAddressFinder());
    EXPECT_EQ(formatter.format(value, record), QStringLiteral("<info@müller.de>"));
}

} // namespace
