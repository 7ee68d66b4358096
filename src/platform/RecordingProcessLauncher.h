#pragma once

#include "ProcessLauncher.h"

#include <QList>
#include <mutex>

/// Test double: records every start and answers with a preset result, or
/// fails to start as a missing program would.
class RecordingProcessLauncher : public ProcessLauncher {
public:
    struct Call {
        QString program;
        QStringList arguments;
        QString workingDirectory;
        bool detached = false;
        qint64 timeoutMs = -1;
    };

    qint64 startDetached(const QString& program, const QStringList& arguments,
                         const QString& workingDirectory = QString()) override;
    ProcessResult run(const QString& program, const QStringList& arguments, qint64 timeoutMs) override;

    /// The result every later run() answers with.
    void setResult(const ProcessResult& result);
    /// A non-null text makes every later start fail with IOException(text).
    void setStartFailure(const QString& message);

    QList<Call> calls() const;

private:
    mutable std::mutex m_mutex;
    QList<Call> m_calls;
    ProcessResult m_result;
    QString m_failure;
    qint64 m_nextPid = 1000;
};
