#pragma once

#include <QString>

class QFile;

/// Opening files whose names someone else may have planted: a FIFO or a
/// device in place of a settings file would block the reader for ever, a
/// symbolic link in place of a log would make the program write elsewhere.
/// Only regular files are ever handed out.
class RegularFile {
public:
    RegularFile() = delete;

    /// Opens `path` for reading when it is a regular file (a link to one is
    /// followed). Never blocks: a FIFO, socket, device or folder gives false
    /// and a reason in `error` ("not a regular file"), as does a file that
    /// cannot be opened.
    static bool openForReading(QFile& file, const QString& path, QString* error);

    /// Opens `path` for writing at its end (or emptied, with `truncate`),
    /// creating it readable and writable by its owner only, whatever the
    /// umask (logs hold personal data). A symbolic link in the last
    /// component is never followed: it gives false with `isLink` set; anything
    /// but a regular file gives false as well.
    static bool openForAppending(QFile& file, const QString& path, bool truncate, QString* error, bool* isLink = nullptr);

    /// True when the path's last component is a symbolic link (dangling or not).
    static bool isSymbolicLink(const QString& path);
    /// The file a chain of symbolic links ends at (the path itself when it
    /// is no link), also when that file does not exist yet.
    static QString linkTarget(const QString& path);
};
