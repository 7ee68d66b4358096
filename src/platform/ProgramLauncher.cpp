#include "ProgramLauncher.h"

#include "util/AssertUtil.h"
#include "util/KvException.h"
#include "Platform.h"
#include "ProcessLauncher.h"

#include <QFileInfo>
#include <QProcess>

namespace {
// Waiting has no limit: the helper is a program the user closes.
constexpr qint64 NO_TIME_LIMIT = -1;

bool runToSuccess(const QStringList& arguments)
{
    if (arguments.isEmpty())
        throw IOException(QStringLiteral("Cannot run an empty command"));
    const ProcessResult result = Platform::processLauncher()->run(arguments.first(), arguments.mid(1), NO_TIME_LIMIT);
    return !result.crashed && result.exitCode == 0;
}

bool openWith(const QString& helperCommand, const QString& file)
{
    AssertUtil::isNotNull(file, QStringLiteral("file"));
    QStringList arguments = QProcess::splitCommand(helperCommand);
    arguments.append(QFileInfo(file).absoluteFilePath());
    try {
        return runToSuccess(arguments);
    } catch (const KvException&) {
        return false;
    }
}
} // namespace

QString ProgramLauncher::firstHelperCommand()
{
    return QStringLiteral("xdg-open");
}

QString ProgramLauncher::secondHelperCommand()
{
    return QStringLiteral("gio open");
}

bool ProgramLauncher::openWithFirstHelper(const QString& file)
{
    return openWith(firstHelperCommand(), file);
}

bool ProgramLauncher::openWithSecondHelper(const QString& file)
{
    return openWith(secondHelperCommand(), file);
}

bool ProgramLauncher::run(const QString& commandLine)
{
    AssertUtil::isNotNull(commandLine, QStringLiteral("commandLine"));
    return runToSuccess(QProcess::splitCommand(commandLine));
}
