#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Checks the opened descriptor, puts it back into blocking mode and hands it
// to the QFile, which closes it from then on.
bool adopt(int fd, QFile& file, QIODevice::OpenMode mode, QString* error)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        if (error)
            *error = errnoText(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        if (error)
            *error = QStringLiteral("not a regular file");
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        if (error)
            *error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}
} // namespace

bool RegularFile::openForReading(QFile& file, const QString& path, QString* error)
{
    // O_NONBLOCK lets the open of a FIFO without a writer return at once;
    // the type check then refuses it before anything is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = errnoText(errno);
        return false;
    }
    return adopt(fd, file, QIODevice::ReadOnly, error);
}

bool RegularFile::openForAppending(QFile& file, const QString& path, bool truncate, QString* error, bool* isLink)
{
    if (isLink)
        *isLink = false;
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (truncate ? O_TRUNC : O_APPEND);
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0600);
    if (fd < 0) {
        const int code = errno;
        if (code == ELOOP && isSymbolicLink(path)) {
            if (isLink)
                *isLink = true;
            if (error)
                *error = QStringLiteral("a symbolic link");
        } else if (error) {
            *error = errnoText(code);
        }
        return false;
    }
    return adopt(fd, file, QIODevice::WriteOnly | (truncate ? QIODevice::Truncate : QIODevice::Append), error);
}

bool RegularFile::isSymbolicLink(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

QString RegularFile::linkTarget(const QString& path)
{
    QString current = path;
    // The same bound the system puts on following links; a loop ends there.
    for (int hop = 0; hop < 40 && isSymbolicLink(current); ++hop) {
        const QString target = QFileInfo(current).symLinkTarget();
        if (target.isEmpty())
            break;
        current = target;
    }
    return current;
}
