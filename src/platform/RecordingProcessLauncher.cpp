#include "RecordingProcessLauncher.h"

#include "util/KvException.h"

qint64 RecordingProcessLauncher::startDetached(const QString& program, const QStringList& arguments,
                                               const QString& workingDirectory)
{
    std::lock_guard lock(m_mutex);
    m_calls.append(Call{program, arguments, workingDirectory, true, -1});
    if (!m_failure.isNull())
        throw IOException(m_failure);
    return m_nextPid++;
}

ProcessResult RecordingProcessLauncher::run(const QString& program, const QStringList& arguments, qint64 timeoutMs)
{
    std::lock_guard lock(m_mutex);
    m_calls.append(Call{program, arguments, QString(), false, timeoutMs});
    if (!m_failure.isNull())
        throw IOException(m_failure);
    ProcessResult result = m_result;
    result.processId = m_nextPid++;
    return result;
}

void RecordingProcessLauncher::setResult(const ProcessResult& result)
{
    std::lock_guard lock(m_mutex);
    m_result = result;
}

void RecordingProcessLauncher::setStartFailure(const QString& message)
{
    std::lock_guard lock(m_mutex);
    m_failure = message;
}

QList<RecordingProcessLauncher::Call> RecordingProcessLauncher::calls() const
{
    std::lock_guard lock(m_mutex);
    return m_calls;
}
