#include "FileLock.h"

#include "RegularFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}
} // namespace

FileLock::FileLock(const QString& path) : m_path(path) {}

FileLock::~FileLock()
{
    unlock();
}

bool FileLock::tryLock()
{
    if (m_fd >= 0)
        return true;
    m_heldElsewhere = false;
    const QByteArray name = QFile::encodeName(m_path);
    // A holder that lets go removes the file; whoever opened it just before
    // then locks a file that no longer has the name. A few rounds settle it.
    for (int round = 0; round < 10; ++round) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            m_error = errno == ELOOP ? QStringLiteral("a symbolic link") : errnoText(errno);
            return false;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            m_error = QStringLiteral("not a regular file");
            ::close(fd);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            m_heldElsewhere = code == EWOULDBLOCK;
            m_error = m_heldElsewhere ? QStringLiteral("held by another process") : errnoText(code);
            ::close(fd);
            return false;
        }
        struct stat named {};
        if (::stat(name.constData(), &named) != 0 || named.st_ino != opened.st_ino || named.st_dev != opened.st_dev) {
            ::close(fd);
            continue;
        }
        // A file an earlier version made may be readable by others.
        if (opened.st_uid == ::geteuid())
            ::fchmod(fd, 0600);
        const QString application =
            QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
        const QByteArray holder = QByteArray::number(qint64(::getpid())) + '\n' + application.toUtf8() + '\n'
            + QSysInfo::machineHostName().toUtf8() + '\n';
        // Without the note the lock holds all the same; only messages lack the holder.
        if (::ftruncate(fd, 0) == 0)
            (void)!::pwrite(fd, holder.constData(), size_t(holder.size()), 0);
        m_fd = fd;
        m_error.clear();
        return true;
    }
    m_error = QStringLiteral("the lock file keeps being replaced");
    return false;
}

bool FileLock::tryLock(int waitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!tryLock()) {
        if (!m_heldElsewhere || timer.elapsed() >= waitMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

void FileLock::unlock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so nobody takes over a file about to go.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

qint64 FileLock::holderProcessId(const QString& path)
{
    QFile file;
    if (!RegularFile::openForReading(file, path, nullptr))
        return 0;
    bool ok = false;
    const qint64 pid = file.readLine(32).trimmed().toLongLong(&ok);
    return ok ? pid : 0;
}
