/*
 * Holds what the job's own thread and the threads that watch it exchange: monitor, thread and
 * failure sit behind one mutex and are handed out as shared_ptr copies, so an object stays valid
 * for its reader after a setter has replaced it. Title, data, window and store are fixed at
 * construction and need no lock.
 */
#include "viewutils/ProgressThreadRunner.h"

#include "util/KvException.h"
#include "viewutils/ProgressJobThread.h"

ProgressThreadRunner::ProgressThreadRunner(MainWindowInterface* window, PreferenceStore* store, const QString& title,
                                           const QString& data)
    : m_window(window)
    , m_store(store)
    , m_title(title)
    , m_data(data)
{
}

std::shared_ptr<ProgressMonitorState> ProgressThreadRunner::getMonitor() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_monitor;
}

void ProgressThreadRunner::setMonitor(std::shared_ptr<ProgressMonitorState> monitor)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_monitor = std::move(monitor);
}

std::shared_ptr<ProgressJobThread> ProgressThreadRunner::getThread() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_thread;
}

void ProgressThreadRunner::setThread(std::shared_ptr<ProgressJobThread> thread)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_thread = std::move(thread);
}

std::shared_ptr<const KvException> ProgressThreadRunner::getFailure() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failure;
}

void ProgressThreadRunner::setFailure(std::shared_ptr<const KvException> failure)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failure = std::move(failure);
}

bool ProgressThreadRunner::isRunning() const
{
    // getThread has released m_mutex by the time isAlive runs. Do not lock it here too: std::mutex
    // is not recursive, so getThread would deadlock.
    const std::shared_ptr<ProgressJobThread> thread = getThread();
    return thread && thread->isAlive();
}
