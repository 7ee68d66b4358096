#pragma once

#include "viewutils/ProgressMonitor.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class MainWindowInterface;
class ProgressJobThread;
class ProgressThreadRunner;
class ProgressView;
class QObject;

/// Owner of the background jobs (exports). Each job gets its own thread; the
/// manager keeps the job list behind the progress view, updates the main
/// view's progress area, and a "ProgressThread-Cleaner" thread prunes jobs
/// that are done. Call it from the GUI thread, except countRunningJobs,
/// hasRunningJobs, getJobCount and getJobs, which are safe anywhere.
///
/// Successful jobs disappear from the list after roughly a second; failed
/// ones stay until removeFinishedJobs so the user can still see what went
/// wrong.
class ProgressThreadManager {
public:
    /// Receives every finished job on the GUI thread (the export result notice).
    using ResultNoticeHandler = std::function<void(const std::shared_ptr<ProgressJobThread>& thread,
                                                   const std::shared_ptr<ProgressThreadRunner>& runner)>;

    explicit ProgressThreadManager(MainWindowInterface* window);
    /// Shuts down and waits for the cleaner; jobs still running are left to end.
    virtual ~ProgressThreadManager();
    ProgressThreadManager(const ProgressThreadManager&) = delete;
    ProgressThreadManager& operator=(const ProgressThreadManager&) = delete;

    /// Removes every job whose thread has ended, failed ones included, then
    /// enables the view's picture button when jobs remain, else disables it.
    virtual void removeFinishedJobs();
    virtual int countRunningJobs() const;
    virtual int getJobCount() const;
    /// A copy of the job list, in start order.
    virtual QList<std::shared_ptr<ProgressThreadRunner>> getJobs() const;
    /// Ends the cleaner at its next check and stops and disables the view.
    virtual void shutdown();
    /// Keeps `view` (nullptr detaches); starts its animation when a job runs.
    virtual void attachProgressView(ProgressView* view);
    /// Detaches `view` only while it is the attached one (a view that goes
    /// away after its successor attached must not detach the successor).
    void detachProgressView(ProgressView* view);
    /// Starts `job` on a thread "ProgressThreadRunner". `name` may be null;
    /// `data` is kept for the job's data dialog.
    virtual void startJob(RunnableWithProgress job, const QString& name, const QString& data);
    virtual MainWindowInterface* getWindow() const;

    void startCleaner();
    /// Wakes the cleaner, or starts a new one when it has ended.
    void ensureCleaner();
    bool hasRunningJobs() const;
    void startViewAnimation();

    void setResultNoticeHandler(ResultNoticeHandler handler);
    bool isCleanerAlive() const { return m_cleanerAlive.load(); }
    bool isRunning() const { return m_running.load(); }

    /// The job's title: the trimmed name, " (", the short date and time of
    /// the default locale, ")".
    static QString makeTitle(const QString& name, const QDateTime& when);

private:
    struct NoticePoster;
    void cleanerLoop();
    void joinEndedCleaner();

    MainWindowInterface* m_window;
    mutable std::mutex m_mutex; // the job-list lock; also guards the cleaner's wake-up
    std::condition_variable m_wake;
    QList<std::shared_ptr<ProgressThreadRunner>> m_jobs;
    std::atomic<ProgressView*> m_view{nullptr};
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_destroying{false};
    std::atomic<bool> m_cleanerAlive{false};
    std::thread m_cleaner;
    QObject* m_context; // GUI-thread object: hand-offs die with the manager
    std::shared_ptr<NoticePoster> m_poster;
};
