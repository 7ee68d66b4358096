#pragma once

#include "viewutils/ProgressMonitor.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

class ProgressThreadRunner;

/// The thread that runs one background job ("ProgressThreadRunner"). It
/// records a failure of the job in the job's runner instead of ending by
/// raising, then hands its outcome to `onFinished` (which posts it to the GUI
/// thread). The thread is detached: nothing waits for a job, and a job that
/// never ends keeps only its own thread.
class ProgressJobThread : public std::enable_shared_from_this<ProgressJobThread> {
public:
    using FinishedHandler = std::function<void(const std::shared_ptr<ProgressJobThread>& thread,
                                               const std::shared_ptr<ProgressThreadRunner>& runner)>;

    ProgressJobThread(RunnableWithProgress job, QWidget* activeShell, std::shared_ptr<ProgressThreadRunner> runner,
                      FinishedHandler onFinished);

    QString name() const { return QStringLiteral("ProgressThreadRunner"); }
    /// Window that had focus at job start, for parenting dialogs later; may be null. GUI thread only.
    QWidget* getActiveShell() const { return m_activeShell.data(); }
    /// True when a window was active at the start, even if it is gone now.
    bool hadActiveShell() const { return m_hadActiveShell; }
    /// The job's runner; null once the job list has dropped it.
    std::shared_ptr<ProgressThreadRunner> getRunner() const { return m_runner.lock(); }

    /// Starts the thread once; raises when the platform cannot make a thread.
    void start();
    bool isAlive() const { return m_alive.load(); }

private:
    void run(const std::shared_ptr<ProgressThreadRunner>& runner);

    RunnableWithProgress m_job;
    QPointer<QWidget> m_activeShell;
    bool m_hadActiveShell;
    std::weak_ptr<ProgressThreadRunner> m_runner;
    std::shared_ptr<ProgressThreadRunner> m_pendingRunner;
    FinishedHandler m_onFinished;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_alive{false};
};
