#pragma once

#include <QString>

/// Starts one of two fixed helper programs on a file, or any command line,
/// and tells whether it ended with exit status 0. Both helpers open a file in
/// the program the desktop registers for its type; each is a command prefix
/// (split like a command line) to which the file's absolute path is added as
/// one argument.
class ProgramLauncher {
public:
    static QString firstHelperCommand();
    static QString secondHelperCommand();

    /// file must be present. False on every failure to start or wait.
    static bool openWithFirstHelper(const QString& file);
    static bool openWithSecondHelper(const QString& file);
    /// Waits for the command; throws IOException when it cannot be started.
    static bool run(const QString& commandLine);
};
