/*
 * Passes every call to one named logger, which is looked up on first use and then kept in a
 * function-local static.
 */
#include "ErrorLog.h"

#include "AppLogger.h"

static AppLogger* errorLogLogger()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ErrorLog"));
    return LOG;
}

void ErrorLog::logError(const QString& message, const KvException* cause)
{
    errorLogLogger()->errorWithCause(message, cause);
}

void ErrorLog::logError(const QString& message, const std::exception& cause)
{
    errorLogLogger()->errorWithCause(message, cause);
}

void ErrorLog::logException(const KvException* cause)
{
    // The null text stands for the missing message.
    errorLogLogger()->errorWithCause(QString(), cause);
}

void ErrorLog::logException(const std::exception& cause)
{
    errorLogLogger()->errorWithCause(QString(), cause);
}
