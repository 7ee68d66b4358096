/*
 * Starts background jobs, keeps the list of their runners and tells the progress view when to
 * animate. startJob() builds a runner, monitor and thread, lists the runner and wakes the cleaner,
 * a thread that drops jobs ended without failure and hands view updates to the GUI thread. m_mutex
 * guards the job list; the view pointer and the run flags are atomics. Result notices take a
 * separate path through the poster, which has its own mutex. View calls are made with m_mutex
 * released.
 */
#include "viewutils/ProgressThreadManager.h"

#include "util/JavaString.h"
#include "viewutils/ActiveShellQuery.h"
#include "viewutils/GuiThread.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/MainWindowInterface.h"
#include "viewutils/ProgressJobThread.h"
#include "viewutils/ProgressMonitorState.h"
#include "viewutils/ProgressThreadRunner.h"
#include "viewutils/ProgressView.h"
#include "viewutils/UiClock.h"

#include <QCoreApplication>
#include <QLocale>
#include <QObject>
#include <chrono>
#include <pthread.h>

// Carries a finished job's outcome to the GUI thread. Job threads may end
// after the manager is gone; the poster outlives it and drops their notices.
struct ProgressThreadManager::NoticePoster {
    std::mutex mutex;
    QObject* context = nullptr;
    ResultNoticeHandler handler;

    void post(const std::shared_ptr<ProgressJobThread>& thread, const std::shared_ptr<ProgressThreadRunner>& runner)
    {
        // Held across the hand-off as well as the test: the destructor needs this mutex to clear
        // the context before deleting it, so the context cannot vanish between the two.
        std::lock_guard<std::mutex> lock(mutex);
        if (context == nullptr || !handler)
            return;
        // The copy fixes the handler for this notice; replacing the handler later does not change
        // notices already queued.
        ResultNoticeHandler notice = handler;
        GuiThread::asyncExec([notice, thread, runner]() { ListenerBase::guard([&]() { notice(thread, runner); }); },
                             context);
    }
};

ProgressThreadManager::ProgressThreadManager(MainWindowInterface* window)
    : m_window(window)
    , m_context(new QObject())
    , m_poster(std::make_shared<NoticePoster>())
{
    m_poster->context = m_context;
    startCleaner();
}

ProgressThreadManager::~ProgressThreadManager()
{
    // The order matters: the flags let a waiting cleaner give up, the join ends its use of this
    // object and of m_context, and the poster loses the context before it is deleted.
    m_destroying = true;
    {
        // The flag changes under the mutex so the cleaner cannot test it, miss the notification
        // and then sleep on.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_wake.notify_all();
    if (m_cleaner.joinable())
        m_cleaner.join();
    {
        std::lock_guard<std::mutex> lock(m_poster->mutex);
        m_poster->context = nullptr;
    }
    delete m_context; // drops hand-offs still queued for this manager
}

QString ProgressThreadManager::makeTitle(const QString& name, const QDateTime& when)
{
    // A null name counts as empty, so the title is then just a space and the date in brackets.
    const QString trimmed = name.isNull() ? QStringLiteral("") : JavaString::trim(name);
    return trimmed + QStringLiteral(" (") + QLocale().toString(when, QLocale::ShortFormat) + QStringLiteral(")");
}

void ProgressThreadManager::setResultNoticeHandler(ResultNoticeHandler handler)
{
    std::lock_guard<std::mutex> lock(m_poster->mutex);
    m_poster->handler = std::move(handler);
}

MainWindowInterface* ProgressThreadManager::getWindow() const
{
    return m_window;
}

void ProgressThreadManager::startJob(RunnableWithProgress job, const QString& name, const QString& data)
{
    if (ProgressView* view = m_view.load())
        view->startAnimation();

    auto runner = std::make_shared<ProgressThreadRunner>(
        m_window, m_window != nullptr ? m_window->getPreferenceStore() : nullptr, makeTitle(name, UiClock::now()),
        data);
    runner->setMonitor(std::make_shared<ProgressMonitorState>());
    // The job's thread may outlive the manager, so its handler holds the poster weakly. Once the
    // manager has released it, lock() gives null and the outcome is dropped.
    std::weak_ptr<NoticePoster> poster = m_poster;
    auto thread = std::make_shared<ProgressJobThread>(
        std::move(job), ActiveShellQuery::activeShell(), runner,
        [poster](const std::shared_ptr<ProgressJobThread>& t, const std::shared_ptr<ProgressThreadRunner>& r) {
            if (std::shared_ptr<NoticePoster> p = poster.lock())
                p->post(t, r);
        });
    runner->setThread(thread);
    {
        // The entry joins the list with its thread already set, so the
        // cleaner never mistakes a job that has not started for a finished one.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.append(runner);
    }
    thread->start();
    // An idle cleaner sleeps without a time limit while the list is empty, so a new job has to
    // wake it.
    ensureCleaner();
}

void ProgressThreadManager::attachProgressView(ProgressView* view)
{
    m_view = view;
    // A view opened while jobs are already running has missed the call in startJob(), so its
    // animation starts here.
    if (view != nullptr && hasRunningJobs())
        view->startAnimation();
}

void ProgressThreadManager::detachProgressView(ProgressView* view)
{
    // Clears the pointer only if it still names this view. If view B was attached before view A is
    // detached, B stays.
    ProgressView* expected = view;
    m_view.compare_exchange_strong(expected, nullptr);
}

void ProgressThreadManager::removeFinishedJobs()
{
    bool remaining;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Unlike the cleaner, this drops ended jobs that failed too. Entries without a thread
        // stay.
        m_jobs.removeIf([](const std::shared_ptr<ProgressThreadRunner>& job) {
            return !job || (job->getThread() && !job->getThread()->isAlive());
        });
        remaining = !m_jobs.isEmpty();
    }
    if (ProgressView* view = m_view.load())
        view->setButtonEnabled(remaining);
}

int ProgressThreadManager::countRunningJobs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const auto& job : m_jobs) {
        if (job && job->isRunning())
            ++count;
    }
    return count;
}

bool ProgressThreadManager::hasRunningJobs() const
{
    return countRunningJobs() > 0;
}

int ProgressThreadManager::getJobCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobs.size();
}

QList<std::shared_ptr<ProgressThreadRunner>> ProgressThreadManager::getJobs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Callers get their own list, which they can walk without the lock, but the runners in it are
    // shared with the manager.
    return m_jobs;
}

// Ends the cleaner and idles the view, but neither cancels running jobs nor waits for them. The
// cleaner's thread is joined later, by the destructor or the next startCleaner().
void ProgressThreadManager::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_wake.notify_all();
    if (ProgressView* view = m_view.load()) {
        view->stopAnimation();
        view->setButtonEnabled(false);
    }
}

void ProgressThreadManager::startViewAnimation()
{
    if (ProgressView* view = m_view.load())
        view->startAnimation();
}

void ProgressThreadManager::joinEndedCleaner()
{
    // m_cleanerAlive turns false as the last step of the loop, so this join has next to nothing to
    // wait for. A cleaner still at work is left alone.
    if (m_cleaner.joinable() && !m_cleanerAlive.load())
        m_cleaner.join();
}

void ProgressThreadManager::startCleaner()
{
    joinEndedCleaner();
    // Assigning to a std::thread that is still joinable would end the program.
    if (m_cleaner.joinable())
        return; // one cleaner at a time
    // Set before the thread exists: a cleaner that ends at once would otherwise have its false
    // overwritten by a late true.
    m_cleanerAlive = true;
    try {
        m_cleaner = std::thread([this]() {
            pthread_setname_np(pthread_self(), "ProgressThread-");
            cleanerLoop();
        });
    } catch (...) {
        m_cleanerAlive = false;
        throw;
    }
}

void ProgressThreadManager::ensureCleaner()
{
    if (m_cleanerAlive.load()) {
        // Taking the lock orders the wake-up after the cleaner's last look
        // at the list, so it cannot be lost between test and wait.
        { std::lock_guard<std::mutex> lock(m_mutex); }
        m_wake.notify_all();
        return;
    }
    startCleaner();
}

// Each pass sorts the list, updates the view and then sleeps. With one job running, one failed and
// one ended well, running and failed are both 1 and two entries stay.
void ProgressThreadManager::cleanerLoop()
{
    while (m_running.load()) {
        int running = 0;
        int failed = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.removeIf([&](const std::shared_ptr<ProgressThreadRunner>& job) {
                if (!job)
                    return true;
                const std::shared_ptr<ProgressJobThread> thread = job->getThread();
                // A job without a thread counts as running, so it is kept.
                if (!thread || thread->isAlive()) {
                    ++running;
                    return false;
                }
                // Failed jobs stay listed, so every later pass reports the failure again until
                // removeFinishedJobs() drops them.
                if (job->getFailure()) {
                    ++failed;
                    return false;
                }
                return true;
            });
        }

        const bool anyFailed = failed > 0;
        // The mutex is free again by now. The GUI thread may itself be waiting for it, for example
        // in getJobs(), and the blocking call below would then hold up both threads.
        if (m_view.load() != nullptr) {
            GuiThread::asyncExec(
                [this, anyFailed]() {
                    // The view is looked up again on the GUI thread, as it may have been detached
                    // since the hand-off was queued.
                    if (ProgressView* view = m_view.load())
                        ListenerBase::guard([&]() { view->showFailureState(anyFailed); });
                },
                m_context);
        }
        if (running == 0 && m_view.load() != nullptr && QCoreApplication::instance() != nullptr) {
            // The bar goes idle before the cleaner looks again; the wait
            // gives way to a shutdown, so a closing program never hangs here.
            GuiThread::syncExec(
                [this, anyFailed]() {
                    if (ProgressView* view = m_view.load()) {
                        ListenerBase::guard([&]() {
                            view->stopAnimation();
                            view->setButtonEnabled(anyFailed);
                        });
                    }
                },
                [this]() { return !m_running.load() || m_destroying.load(); }, m_context);
        }

        std::unique_lock<std::mutex> lock(m_mutex);
        // The end of a job does not signal m_wake, so while entries remain the list is checked
        // about once a second. The wait's condition looks only at m_running, so a new job does not
        // shorten it. With an empty list there is nothing to poll, and the cleaner sleeps until a
        // job is added or the manager stops.
        if (!m_jobs.isEmpty())
            m_wake.wait_for(lock, std::chrono::milliseconds(1000), [this]() { return !m_running.load(); });
        else
            m_wake.wait(lock, [this]() { return !m_running.load() || !m_jobs.isEmpty(); });
    }
    // From here on ensureCleaner() starts a new thread instead of waking this one.
    m_cleanerAlive = false;
}
