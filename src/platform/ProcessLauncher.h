#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// What one finished (or killed) program run produced.
struct ProcessResult {
    qint64 processId = 0;
    int exitCode = -1;
    /// The program ended by a signal or crash rather than by exiting.
    bool crashed = false;
    /// The run outlived its time limit and was killed.
    bool timedOut = false;
    QByteArray standardOutput;
    QByteArray standardError;
};

/// Starts other programs. A program is always a path or name plus a list of
/// arguments handed over as they are: no shell sees them, so blanks, quotes
/// or shell syntax inside an argument (a file path, a URL) stay data.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    /// Starts the program and returns at once with its process id. Throws
    /// IOException with a readable text when the program is missing or
    /// cannot be started.
    virtual qint64 startDetached(const QString& program, const QStringList& arguments,
                                 const QString& workingDirectory = QString()) = 0;

    /// Runs the program and waits at most timeoutMs (negative: no limit).
    /// A program still running then is killed, so nothing it does outlives
    /// the call. Throws IOException when the program cannot be started.
    virtual ProcessResult run(const QString& program, const QStringList& arguments, qint64 timeoutMs) = 0;
};
