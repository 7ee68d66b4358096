#include "ProgramStartErrorReporter.h"

#include "util/JavaString.h"

#include <QStringList>

ExportException ProgramStartErrorReporter::failure(const QString& commandLine,
                                                   const std::shared_ptr<const KvException>& cause)
{
    const QString detail = commandLine.isNull() ? QStringLiteral("") : JavaString::trim(commandLine);
    const QString reason = cause ? (cause->message().isNull() ? cause->toString() : cause->message())
                                 : QStringLiteral("");
    QStringList arguments;
    arguments << detail << reason;
    const QString text = MessageFormat::format(QStringLiteral("Cannot execute command: {0}\n{1}"), arguments);
    return ExportException(title() + QStringLiteral("\n") + text, cause);
}
