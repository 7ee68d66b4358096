#pragma once
// Runs the built karvex-dev as a separate process, the way scripts and users
// call it: its own HOME and working folder, stdin fed and closed, and a hard
// time-out so a hanging command fails the test instead of the whole suite.
// Every target that includes this defines KARVEX_DEV_PATH as the tool's path.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#ifndef KARVEX_DEV_PATH
#error "KARVEX_DEV_PATH must name the built karvex-dev"
#endif

namespace devtool {

struct Result {
    int exitCode = -1; ///< -1 when the tool crashed, never started or timed out
    QByteArray out;    ///< stdout exactly as written
    QString err;

    QString text() const { return QString::fromUtf8(out); }
    QStringList lines() const { return text().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

struct Timeouts {
    int startMs = 30000;
    int finishMs = 30000;
};

/// Runs karvex-dev with `args` in `workDir`, which is also its HOME, so
/// preferences and logs stay inside the test's folder.
inline Result run(const QString& workDir, const QStringList& args, const QByteArray& input = {},
                  Timeouts timeouts = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), workDir);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral(KARVEX_DEV_PATH), args);
    Result r;
    if (!p.waitForStarted(timeouts.startMs)) {
        ADD_FAILURE() << "karvex-dev did not start: " << p.errorString().toStdString();
        return r;
    }
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(timeouts.finishMs)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "karvex-dev " << args.join(' ').toStdString() << " did not finish";
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace devtool
