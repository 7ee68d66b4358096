#include "ShellCommand.h"

#include "Platform.h"
#include "ProcessLauncher.h"

#include "util/AppLogger.h"
#include "util/KvException.h"

#include <QProcess>

namespace {
AppLogger* log()
{
    static AppLogger* const logger = AppLogger::getLogger(QStringLiteral("ShellCommand"));
    return logger;
}
} // namespace

QString ShellCommand::joinLines(const QByteArray& output)
{
    QString text = QString::fromLocal8Bit(output);
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

void ShellCommand::execute(const QString& commandLine, QString& outputText, QString& errorText, qint64 timeoutMs)
{
    execute(QProcess::splitCommand(commandLine), outputText, errorText, timeoutMs);
}

void ShellCommand::execute(const QStringList& arguments, QString& outputText, QString& errorText, qint64 timeoutMs)
{
    try {
        if (arguments.isEmpty() || arguments.first().isEmpty())
            throw IOException(QStringLiteral("Cannot run an empty command"));
        const QString program = arguments.first();
        const ProcessResult result =
            Platform::processLauncher()->run(program, arguments.mid(1), qMax<qint64>(0, timeoutMs));
        outputText += joinLines(result.standardOutput);
        errorText += joinLines(result.standardError);
        if (result.timedOut)
            log()->warn(QStringLiteral("Program %1 ran longer than %2 ms and was ended").arg(program).arg(timeoutMs));
    } catch (const KvException& e) {
        outputText += e.toString();
        log()->errorWithCause(QStringLiteral("Cannot execute command"), &e);
    } catch (const std::exception& e) {
        outputText += QString::fromLocal8Bit(e.what());
        log()->errorWithCause(QStringLiteral("Cannot execute command"), e);
    }
}
