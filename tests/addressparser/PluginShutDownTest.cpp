/*
 * Checks what shutting down the application object leaves behind: an emptied image registry and a
 * closing line in the log file. Log and preference store are process-wide, so the test redirects
 * both before the application is made and resets them at its end.
 */
#include "TestSupport.h"

#include "addressparser/Plugin.h"
#include "util/AppLogger.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"
#include "viewutils/UiHelper.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Its own program: the application object can be made once per process.
TEST(PluginShutDownTest, ReleasesTheImagesAndLogsTheEnd)
{
    testsupport::ScopedWorkDir dir;
    AppLogger::setConsoleEnabled(false);
    AppLogger::setLogFilePath(dir.filePath(QStringLiteral("file.log")));
    PreferenceStoreFile::setPreferenceStoreForTesting(std::make_shared<PreferenceStore>());

    Plugin plugin;
    ImageRegistry& registry = plugin.getImageRegistry();
    EXPECT_EQ(&registry, &UiHelper::getImageRegistry());
    UiHelper::getImage(QStringLiteral("stop.gif"));
    // Without a loaded image, the count of 0 after the shutdown would prove nothing.
    ASSERT_GT(registry.imageCount(), 0);

    plugin.shutDown();
    EXPECT_EQ(registry.imageCount(), 0);
    QFile log(dir.filePath(QStringLiteral("file.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("finished ")));
    AppLogger::setLogFilePath(QString());
    PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
}

} // namespace
