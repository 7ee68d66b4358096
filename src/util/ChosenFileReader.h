#pragma once

#include <QByteArray>
#include <QString>

/// Reads a file the user named (picked in a dialog, typed as an attachment).
/// Such a name may be anything: a named pipe that blocks its reader for
/// ever, a device without end, a folder, a file of gigabytes. Only regular
/// files are read, opened without blocking, and never more than a limit.
class ChosenFileReader {
public:
    ChosenFileReader() = delete;

    /// Far above any address list or vCard file a user keeps, small enough
    /// to be read on the GUI thread without a pause.
    static constexpr qint64 DEFAULT_MAX_BYTES = 8 * 1024 * 1024;

    enum class Failure {
        None,
        /// No such file (or a link that leads nowhere).
        Missing,
        /// A folder, named pipe, socket or device.
        NotRegularFile,
        /// No permission to read it.
        NotReadable,
        /// Larger than the limit.
        TooLarge,
        /// Any other failure of the system; `detail` says which.
        ReadError,
    };

    struct Result {
        Failure failure = Failure::None;
        QByteArray bytes;
        /// The system's own words for a ReadError.
        QString detail;
        bool ok() const { return failure == Failure::None; }
    };

    /// The whole content, or the reason it was not read. Never blocks on a
    /// special file and never reads more than `maxBytes` + 1 bytes.
    static Result read(const QString& path, qint64 maxBytes = DEFAULT_MAX_BYTES);
};
