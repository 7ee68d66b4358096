#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;
class QTextStream;

/// Copying and reading of byte and character streams, whole-file reads and
/// writes, and the existence test of a path. Failures while reading or
/// writing reach the caller (IOException, FileNotFoundException for a file
/// that cannot be opened); a failure while closing is logged and swallowed,
/// so that one stream's bad close never keeps the other stream open.
/// Texts without a named encoding use UTF-8, the platform's default here.
class StreamUtil {
public:
    StreamUtil() = delete;

    /// Copies until end of input in chunks of 2048 bytes; returns the count.
    /// With closeStreams set, closes the input, then the output, also when
    /// the copy failed.
    static qint32 copy(QIODevice& in, QIODevice& out, bool closeStreams);
    /// The same for character streams (chunks of 2048 UTF-16 units). Closing
    /// a character stream closes its device.
    static qint64 copyChars(QTextStream& in, QTextStream& out, bool closeStreams);
    /// All bytes until end of input; always closes the input.
    static QByteArray readAllBytes(QIODevice& in);
    /// All characters until end of input; the stream stays open.
    static QString readAllText(QTextStream& in);
    /// The whole content of the file.
    static QByteArray readFile(const QString& path);
    /// Replaces the file's content with the text in UTF-8.
    static void writeFile(const QString& path, const QString& text);
    /// True when the trimmed path names an existing file or folder (absolute
    /// or relative to the working directory); false for an absent or blank text.
    static bool pathExists(const QString& path);

    /// Close without throwing: an error on close only goes to the log
    /// (error level, with trace).
    static void closeQuietly(QIODevice& device);
};
