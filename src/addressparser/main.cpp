#include "HotKeyShellHooks.h"
#include "ViewShellHooks.h"
#include "Plugin.h"
#include "PreferenceWiring.h"
#include "util/AppLogger.h"
#include "util/KvException.h"
#include "util/ProcessExit.h"
#include "util/PreferenceStoreFile.h"
#include "AppConstants.h"

#include "viewutils/ScreenFit.h"

#include <QApplication>
#include <QFileInfo>

#include <csignal>

int main(int argc, char** argv)
{
#ifdef SIGPIPE
    // Log lines also go to the console, which may be a pipe its reader has
    // closed (the launcher's, once it has ended): such a write must fail
    // quietly instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // The logging facade reads its configuration on first use and makes the
    // top logger "orv2"; the arguments mean nothing to the program.
    AppLogger::getLoggerByName(QStringLiteral("orv2"));
    // The log lies in the working folder; where that cannot hold it, the
    // settings folder does.
    AppLogger::setFallbackLogFolder(
        QFileInfo(PreferenceStoreFile::preferenceFilePath(AppConstants::EDITION_ID)).absolutePath());
    // Without a display Qt ends the process with a hint about reinstalling;
    // the real cause is simpler. A chosen platform (QT_QPA_PLATFORM) is the
    // user's to answer for.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        AppLogger::getLogger(QStringLiteral("Plugin"))
            ->error(QStringLiteral("Karvex needs a graphical session (X11 or Wayland), but neither DISPLAY nor "
                                   "WAYLAND_DISPLAY is set: start it inside a desktop session."));
        return 1;
    }
    QApplication display(argc, argv);
    try {
        HotKeyShellHooks::install();
        ViewShellHooks::install();
        PreferenceWiring::install();
        ScreenFit::installForAllWindows();
        int code = 0;
        {
            Plugin plugin;
            code = plugin.run();
        }
        // The settings are saved and the windows are gone; a parse step left
        // running at its limit may still read tables and Qt's globals, so the
        // process ends without tearing them down.
        ProcessExit::now(code);
    } catch (const std::exception& failure) {
        AppLogger::getLogger(QStringLiteral("Plugin"))->errorWithCause(QStringLiteral("Karvex ended by a failure"), failure);
        return 2;
    }
}
