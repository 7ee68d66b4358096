#pragma once

#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>

namespace testsupport {

/// Path of a file below tests/ in the source tree (fixtures).
QString testDataPath(const QString& relative);

/// A temporary folder that is also the working directory while it lives
/// ("file.log", legacy "preferences.ini" and "export.log" land there), and
/// HOME for the preference file.
class ScopedWorkDir {
public:
    ScopedWorkDir();
    ~ScopedWorkDir();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_oldCwd;
    QByteArray m_oldHome;
};

/// A clock tests move by hand.
class ManualClock {
public:
    qint64 nowMs() const { return m_now.load(); }
    void advance(qint64 ms) { m_now += ms; }

private:
    std::atomic<qint64> m_now{0};
};

} // namespace testsupport
