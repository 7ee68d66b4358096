#pragma once

#include <QString>
#include <QStringList>

/// Runs a program, collects its standard output and standard error as text
/// and waits at most a given time. No command interpreter is involved: a
/// command line is split into program and arguments by QProcess::splitCommand
/// (blanks separate arguments, double quotes group, three double quotes stand
/// for one literal quote), and callers that pass data (a file path) use the argument
/// list form so that the data stays one argument whatever it holds.
///
/// Each output is appended to its buffer as the program's lines without their
/// line ends ("a\nb\n" gives "ab"), decoded in the system's encoding. A program
/// still running at the time limit is killed; the buffers are complete and
/// never touched again once execute returns. No failure reaches the caller: a
/// program that cannot be started leaves the failure's text at the end of
/// outputText and an entry in the error log.
class ShellCommand {
public:
    static constexpr qint64 DEFAULT_TIMEOUT_MS = 5000;

    static void execute(const QString& commandLine, QString& outputText, QString& errorText,
                        qint64 timeoutMs = DEFAULT_TIMEOUT_MS);
    /// arguments[0] is the program.
    static void execute(const QStringList& arguments, QString& outputText, QString& errorText,
                        qint64 timeoutMs = DEFAULT_TIMEOUT_MS);

    /// The program's output as the buffers receive it: line ends removed.
    static QString joinLines(const QByteArray& output);
};
