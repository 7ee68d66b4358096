#pragma once

#include "viewutils/ProgressMonitor.h"

#include <mutex>

/// The monitor given to a background job: the job writes it on its thread,
/// the progress rows read it on the GUI thread, the Stop button cancels it.
/// Work done only grows (a new task keeps it) and never passes the total.
class ProgressMonitorState : public ProgressMonitor {
public:
    ProgressMonitorState() = default;

    void worked(int work) override;
    /// Sub-tasks are not shown, so they change nothing.
    void subTask(const QString& name) override;
    void setTaskName(const QString& name) override;
    void setCanceled(bool canceled) override;
    bool isCanceled() const override;
    /// Adds `work` (0 changes nothing), then caps the sum at the total.
    void internalWorked(double work);
    /// The rows watch the thread, not this call, so it changes nothing.
    void done() override;
    /// Whether the task text changed since the mark was last cleared.
    bool isChanged() const;
    double getWorked() const;
    /// Names the task and sets its total; the work done so far stays.
    void beginTask(const QString& name, int totalWork) override;
    int getTotalWork() const;
    void setChanged(bool changed);
    QString getTaskName() const;

private:
    mutable std::mutex m_mutex;
    int m_totalWork = 0;
    double m_worked = 0;
    QString m_taskName = QStringLiteral("");
    bool m_canceled = false;
    bool m_changed = false;
};
