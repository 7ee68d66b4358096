#pragma once

#include <QString>

class KvException;
namespace std { class exception; }

/// The one logging facade. Every class obtains its logger once:
///   static AppLogger* const LOG = AppLogger::getLogger("CipherPreferenceStore");
/// Loggers are shared and live until the process ends. Entries go to
/// "file.log" in the working directory and to the console, two lines each.
class AppLogger {
public:
    enum class Level : int { All = 0, Finest = 300, Finer = 400, Fine = 500, Info = 800,
                             Warning = 900, Severe = 1000, Off = 0x7fffffff };

    /// Logger named "class " + className.
    static AppLogger* getLogger(const QString& className);
    static AppLogger* getLoggerByName(const QString& name);
    static AppLogger* getRootLogger();

    bool isWarnEnabled() const;
    bool isInfoEnabled() const;
    bool isFineEnabled() const;
    void warn(const QString& message);
    void info(const QString& message);
    /// Below INFO: for details that must not reach "file.log" by default
    /// (user data such as address texts, patterns, trace texts of libraries).
    void fine(const QString& message);
    void error(const QString& message);
    void errorWithCause(const QString& message, const KvException* cause);
    void errorWithCause(const QString& message, const std::exception& cause);
    void setErrorLevel();
    void setLevel(Level level);
    QString name() const;

    /// Where the file handler writes (default "file.log" in the working
    /// directory); for tests and tools. An empty path turns the file off.
    static void setLogFilePath(const QString& path);
    /// Where the log goes when its own file cannot be opened (something
    /// other than a file under its name, a folder the user cannot write):
    /// the same file name in this folder, made when missing. Either way the
    /// failure is said once on stderr.
    static void setFallbackLogFolder(const QString& folder);
    /// Turns the console handler on or off (tools keep stdout clean).
    static void setConsoleEnabled(bool enabled);

private:
    explicit AppLogger(const QString& name);
    struct Impl;
    Impl* d;
};
