#pragma once

#include "viewutils/ProgressMonitorState.h"

#include <QString>
#include <memory>
#include <mutex>

class KvException;
class MainWindowInterface;
class PreferenceStore;
class ProgressJobThread;

/// One entry of the job list: the job's title and data, its monitor, its
/// thread and, once the job has raised, its failure.
class ProgressThreadRunner {
public:
    ProgressThreadRunner(MainWindowInterface* window, PreferenceStore* store, const QString& title,
                         const QString& data);

    QString getTitle() const { return m_title; }
    QString getData() const { return m_data; }
    MainWindowInterface* getWindow() const { return m_window; }
    PreferenceStore* getPreferenceStore() const { return m_store; }

    std::shared_ptr<ProgressMonitorState> getMonitor() const;
    void setMonitor(std::shared_ptr<ProgressMonitorState> monitor);
    std::shared_ptr<ProgressJobThread> getThread() const;
    void setThread(std::shared_ptr<ProgressJobThread> thread);
    /// The job's failure; null until the job raised.
    std::shared_ptr<const KvException> getFailure() const;
    void setFailure(std::shared_ptr<const KvException> failure);
    /// Whether a thread was started for the job and has not yet ended.
    bool isRunning() const;

private:
    MainWindowInterface* m_window;
    PreferenceStore* m_store;
    const QString m_title;
    const QString m_data;
    mutable std::mutex m_mutex;
    std::shared_ptr<ProgressMonitorState> m_monitor;
    std::shared_ptr<ProgressJobThread> m_thread;
    std::shared_ptr<const KvException> m_failure;
};
