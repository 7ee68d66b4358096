#pragma once

#include <QString>

/// An exclusive lock between processes, held on a lock file through the
/// kernel's advisory file lock. The kernel lets go when the holder ends,
/// however it ends, so a lock is never left "stale": there is no age, no
/// process id to check and no removal step that a kill could interrupt.
/// The file is created readable by its owner only; while held it names the
/// holding process (id, program name, host), one per line, for messages.
///
/// Locks of one process on one file exclude each other as well.
class FileLock {
public:
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// Takes the lock when it is free; never waits. A file that is no
    /// regular file (or a symbolic link) is never used: false, with the
    /// reason in errorString().
    bool tryLock();
    /// Tries again every 50 ms until `waitMs` have passed.
    bool tryLock(int waitMs);
    /// Gives the lock up and removes the file.
    void unlock();
    bool isLocked() const { return m_fd >= 0; }
    QString fileName() const { return m_path; }
    /// Why the last tryLock failed: "held by another process" or the
    /// system's reason.
    QString errorString() const { return m_error; }
    /// Whether the last tryLock failed because someone holds the lock.
    bool isHeldElsewhere() const { return m_heldElsewhere; }

    /// The process id the holder of `path` wrote, 0 when there is none.
    static qint64 holderProcessId(const QString& path);

private:
    QString m_path;
    QString m_error;
    int m_fd = -1;
    bool m_heldElsewhere = false;
};
