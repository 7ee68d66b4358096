#pragma once

#include <QString>

/// Hands a file or URL to the desktop's handler for its type. Failures are
/// swallowed: the caller learns only whether something was started.
class ShellOpen {
public:
    /// A web, mail or file URL, or the path of an existing file or folder.
    /// False when target is absent, is neither, or the start fails.
    static bool openTarget(const QString& target);
    /// Opens an existing plain file; anything else does nothing.
    static void openFile(const QString& file);
};
