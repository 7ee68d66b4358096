/*
 * Holds the progress of a background job behind one mutex, so the job's thread can write while the
 * GUI thread reads. Task name changes raise a changed flag that the reader clears itself; work
 * reports do not touch it. Cancelling sets a flag that the job has to poll.
 */
#include "viewutils/ProgressMonitorState.h"

#include <algorithm>

void ProgressMonitorState::worked(int work)
{
    internalWorked(work);
}

void ProgressMonitorState::subTask(const QString& name)
{
    (void)name;
}

void ProgressMonitorState::setTaskName(const QString& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_taskName = name;
    m_changed = true;
}

void ProgressMonitorState::setCanceled(bool canceled)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_canceled = canceled;
}

bool ProgressMonitorState::isCanceled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_canceled;
}

void ProgressMonitorState::internalWorked(double work)
{
    if (work == 0)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // With 8 of 10 done, adding 5 gives 10, not 13. Before beginTask() the total is 0, so work
    // reported then is lost.
    m_worked = std::min(m_worked + work, double(m_totalWork));
}

void ProgressMonitorState::done() {}

bool ProgressMonitorState::isChanged() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_changed;
}

double ProgressMonitorState::getWorked() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_worked;
}

void ProgressMonitorState::beginTask(const QString& name, int totalWork)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_taskName = name;
    m_totalWork = totalWork;
    // Set even when the new name equals the old one.
    m_changed = true;
}

int ProgressMonitorState::getTotalWork() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_totalWork;
}

void ProgressMonitorState::setChanged(bool changed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_changed = changed;
}

QString ProgressMonitorState::getTaskName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_taskName;
}
