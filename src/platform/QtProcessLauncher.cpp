#include "QtProcessLauncher.h"

#include "util/AppLogger.h"
#include "util/KvException.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <limits>

#include <csignal>
#include <unistd.h>

namespace {
AppLogger* log()
{
    static AppLogger* const logger = AppLogger::getLogger(QStringLiteral("QtProcessLauncher"));
    return logger;
}

// How long a killed program may take to be reaped before we stop waiting.
constexpr int KILL_GRACE_MS = 5000;

int toWaitMs(qint64 timeoutMs)
{
    if (timeoutMs < 0)
        return -1;
    return int(qMin<qint64>(timeoutMs, std::numeric_limits<int>::max()));
}

QString requireProgram(const QString& program)
{
    const QString resolved = QtProcessLauncher::resolveProgram(program);
    if (resolved.isNull())
        throw IOException(QStringLiteral("Cannot run program \"%1\": no such executable file").arg(program));
    return resolved;
}
} // namespace

QString QtProcessLauncher::resolveProgram(const QString& program)
{
    if (program.isEmpty())
        return QString();
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
        return QString();
    }
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? QString() : found;
}

qint64 QtProcessLauncher::startDetached(const QString& program, const QStringList& arguments,
                                        const QString& workingDirectory)
{
    const QString executable = requireProgram(program);
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    // The started program must not inherit our console streams.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        throw IOException(QStringLiteral("Cannot run program \"%1\": %2").arg(program, process.errorString()));
    return pid;
}

ProcessResult QtProcessLauncher::run(const QString& program, const QStringList& arguments, qint64 timeoutMs)
{
    const QString executable = requireProgram(program);
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    // A group of its own: at the time limit the program is ended together
    // with everything it started (a shell's children would run on otherwise).
    process.setChildProcessModifier([]() { ::setpgid(0, 0); });
    process.start();
    if (!process.waitForStarted(timeoutMs < 0 ? 30000 : qMax(1000, toWaitMs(timeoutMs))))
        throw IOException(QStringLiteral("Cannot run program \"%1\": %2").arg(program, process.errorString()));

    ProcessResult result;
    result.processId = process.processId();
    if (!process.waitForFinished(toWaitMs(timeoutMs)) && process.state() != QProcess::NotRunning) {
        result.timedOut = true;
        // The program still runs, so its id still names its group.
        if (result.processId > 0)
            ::kill(-pid_t(result.processId), SIGKILL);
        process.kill();
        if (!process.waitForFinished(KILL_GRACE_MS))
            log()->warn(QStringLiteral("Program %1 did not end after being killed").arg(program));
    }
    result.crashed = result.timedOut || process.exitStatus() == QProcess::CrashExit;
    result.exitCode = result.crashed ? -1 : process.exitCode();
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}
