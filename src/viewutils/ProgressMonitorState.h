#pragma once

#include "viewutils/ProgressMonitor.h"

#include <mutex>

/// The monitor given to a background job: the job writes it on its thread,
/// the progress rows read it on the GUI thread, the Stop button cancels it.
class ProgressMonitorState : public ProgressMonitor {
public:
    ProgressMonitorState() = default;

    void beginTask(const QString& name, int totalWork) override;
    void done() override;
    bool isCanceled() const override;
    void setCanceled(bool canceled) override;
    void setTaskName(const QString& name) override;
    void subTask(const QString& name) override;
    void worked(int work) override;

    QString taskName() const;
    int totalWork() const;
    /// Work done so far, never more than the total.
    int workDone() const;
    bool isDone() const;
    /// Whether the task text changed since the last call; clears the mark and
    /// gives the current task text.
    bool takeChangedTask(QString* taskName);

private:
    mutable std::mutex m_mutex;
    QString m_taskName = QStringLiteral("");
    int m_totalWork = 0;
    int m_workDone = 0;
    bool m_canceled = false;
    bool m_changed = false;
    bool m_done = false;
};
