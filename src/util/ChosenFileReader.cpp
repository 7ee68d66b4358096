#include "ChosenFileReader.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ChosenFileReader::Result failed(ChosenFileReader::Failure failure, int code = 0)
{
    ChosenFileReader::Result result;
    result.failure = failure;
    if (code != 0)
        result.detail = QString::fromLocal8Bit(std::strerror(code));
    return result;
}

ChosenFileReader::Failure failureOfOpen(int code)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
        return ChosenFileReader::Failure::Missing;
    case EACCES:
    case EPERM:
        return ChosenFileReader::Failure::NotReadable;
    case ENXIO: // a socket or a device without its driver
        return ChosenFileReader::Failure::NotRegularFile;
    default:
        return ChosenFileReader::Failure::ReadError;
    }
}

// Closes the descriptor at the end of the scope.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

ChosenFileReader::Result ChosenFileReader::read(const QString& path, qint64 maxBytes)
{
    if (path.isEmpty())
        return failed(Failure::Missing);
    // Without O_NONBLOCK the open of a pipe with no writer waits for one.
    const Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        const int code = errno;
        const Failure failure = failureOfOpen(code);
        return failed(failure, failure == Failure::ReadError ? code : 0);
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0)
        return failed(Failure::ReadError, errno);
    if (!S_ISREG(st.st_mode))
        return failed(Failure::NotRegularFile);
    if (st.st_size > maxBytes)
        return failed(Failure::TooLarge);

    // The size told may be wrong (a file still growing, files of the kernel
    // that report none): the read itself holds to the limit.
    Result result;
    const qint64 capacity = qMin<qint64>(qMax<qint64>(st.st_size, 0), maxBytes) + 1;
    result.bytes.reserve(capacity);
    char chunk[65536];
    for (;;) {
        const qint64 room = maxBytes + 1 - result.bytes.size();
        if (room <= 0)
            break;
        const ssize_t got = ::read(file.fd, chunk, size_t(qMin<qint64>(room, qint64(sizeof chunk))));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failed(Failure::ReadError, errno);
        }
        if (got == 0)
            break;
        result.bytes.append(chunk, got);
    }
    if (result.bytes.size() > maxBytes)
        return failed(Failure::TooLarge);
    return result;
}
