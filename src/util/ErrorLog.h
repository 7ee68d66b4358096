#pragma once

#include <QString>
#include <exception>

class KvException;

/// The short way to put an error with its failure into the log; every entry
/// stands under the logger of ErrorLog.
class ErrorLog {
public:
    static void logError(const QString& message, const KvException* cause);
    static void logError(const QString& message, const std::exception& cause);
    /// An entry without a message: its text begins with "null".
    static void logException(const KvException* cause);
    static void logException(const std::exception& cause);

    void logErrorInstance(const QString& message, const KvException* cause) const { logError(message, cause); }
    void logExceptionInstance(const KvException* cause) const { logException(cause); }
};
