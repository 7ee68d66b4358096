#include "viewutils/ProgressMonitorState.h"

void ProgressMonitorState::beginTask(const QString& name, int totalWork)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_taskName = name.isNull() ? QStringLiteral("") : name;
    m_totalWork = totalWork;
    m_workDone = 0;
    m_changed = true;
}

void ProgressMonitorState::done()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_done = true;
    if (m_totalWork > 0)
        m_workDone = m_totalWork;
}

bool ProgressMonitorState::isCanceled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_canceled;
}

void ProgressMonitorState::setCanceled(bool canceled)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_canceled = canceled;
}

void ProgressMonitorState::setTaskName(const QString& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_taskName = name.isNull() ? QStringLiteral("") : name;
    m_changed = true;
}

void ProgressMonitorState::subTask(const QString& name)
{
    setTaskName(name);
}

void ProgressMonitorState::worked(int work)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (work <= 0)
        return;
    const qint64 sum = qint64(m_workDone) + work;
    m_workDone = m_totalWork > 0 ? int(qMin<qint64>(sum, m_totalWork)) : int(qMin<qint64>(sum, INT_MAX));
}

QString ProgressMonitorState::taskName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_taskName;
}

int ProgressMonitorState::totalWork() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_totalWork;
}

int ProgressMonitorState::workDone() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_workDone;
}

bool ProgressMonitorState::isDone() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_done;
}

bool ProgressMonitorState::takeChangedTask(QString* taskName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_changed)
        return false;
    m_changed = false;
    if (taskName != nullptr)
        *taskName = m_taskName;
    return true;
}
