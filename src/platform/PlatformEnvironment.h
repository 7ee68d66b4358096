#pragma once

#include <QString>

/// The user's home folder, the temporary folder and temporary files.
class PlatformEnvironment {
public:
    virtual ~PlatformEnvironment() = default;

    /// The user's home folder, without a trailing separator.
    virtual QString homeDirectory() const = 0;
    /// The temporary folder, always ending with "/": callers append a file
    /// name directly, as they did with the folder the system reported.
    virtual QString tempDirectory() const = 0;
    /// The user's private runtime folder ($XDG_RUNTIME_DIR), ending with
    /// "/", or an empty text when there is none. Files with personal data
    /// that another program reads belong there rather than in the shared
    /// temporary folder.
    virtual QString runtimeDirectory() const { return QString(); }
    /// Creates a new, empty file in the temporary folder named prefix, a
    /// decimal number not yet taken, and suffix; returns its absolute path.
    /// Throws IOException when no file can be created.
    virtual QString createTempFile(const QString& prefix, const QString& suffix) = 0;
    /// Deletes the file when the program ends (it may be in use until then).
    virtual void deleteOnExit(const QString& path) = 0;
};
