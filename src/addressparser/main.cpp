#include "HotKeyShellHooks.h"
#include "Plugin.h"
#include "util/AppLogger.h"
#include "util/KvException.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The logging facade reads its configuration on first use and makes the
    // top logger "orv2"; the arguments mean nothing to the program.
    AppLogger::getLoggerByName(QStringLiteral("orv2"));
    QApplication display(argc, argv);
    try {
        HotKeyShellHooks::install();
        Plugin plugin;
        return plugin.run();
    } catch (const std::exception& failure) {
        AppLogger::getLogger(QStringLiteral("Plugin"))->errorWithCause(QStringLiteral("Karvex ended by a failure"), failure);
        return 2;
    }
}
