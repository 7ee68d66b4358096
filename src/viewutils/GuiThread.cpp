/*
 * Moves work to the GUI thread by queueing a lambda on an object, with the caller either going on
 * at once or blocked until the work has run. A blocked caller shares a SyncState with its lambda,
 * which also owns a SyncGuard that ends the wait if the call is dropped. The work runs through
 * runLogged, which keeps its exceptions out of the event loop.
 */
#include "viewutils/GuiThread.h"

#include "util/AppLogger.h"
#include "util/KvException.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("GuiThread"));
    return LOG;
}

void runLogged(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("Exception in GUI runnable"), e);
    } catch (...) {
        log()->error(QStringLiteral("Unknown exception in GUI runnable"));
    }
}

// Completion of one synchronous hand-off. The queued call may be dropped
// without running (its context deleted, the application torn down); the
// guard's destructor then still releases the waiting thread.
struct SyncState {
    std::mutex mutex;
    std::condition_variable cv;
    bool finished = false;
    bool ran = false;

    // The first call decides the result: after a normal run finish(true) comes first, and the
    // finish(false) from the guard's destructor leaves ran at true.
    void finish(bool didRun)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!finished) {
            finished = true;
            ran = didRun;
        }
        cv.notify_all();
    }
};

struct SyncGuard {
    std::shared_ptr<SyncState> state;
    ~SyncGuard() { state->finish(false); }
};

} // namespace

namespace GuiThread {

bool isGuiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

void asyncExec(std::function<void()> work, QObject* context)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || !work)
        return;
    // A queued call runs in the thread its target lives in, so context must belong to the GUI
    // thread.
    QObject* target = context != nullptr ? context : app;
    QMetaObject::invokeMethod(target, [w = std::move(work)]() { runLogged(w); }, Qt::QueuedConnection);
}

bool syncExec(const std::function<void()>& work, const std::function<bool()>& abandon, QObject* context)
{
    if (!work)
        return false;
    QCoreApplication* app = QCoreApplication::instance();
    // Queueing from the GUI thread would block the very loop that has to run the work.
    if (app == nullptr || isGuiThread()) {
        runLogged(work);
        return true;
    }
    auto state = std::make_shared<SyncState>();
    auto guard = std::make_shared<SyncGuard>();
    guard->state = state;
    QObject* target = context != nullptr ? context : app;
    QMetaObject::invokeMethod(
        target,
        [work, guard]() {
            runLogged(work);
            guard->state->finish(true);
        },
        Qt::QueuedConnection);
    // Leaves the queued lambda as the guard's sole owner; with a reference kept here, a dropped
    // call would not end the wait below.
    guard.reset();

    std::unique_lock<std::mutex> lock(state->mutex);
    while (!state->finished) {
        if (abandon) {
            state->cv.wait_for(lock, std::chrono::milliseconds(20));
            if (!state->finished) {
                // Unlocked so that finish() can go on while abandon runs; the work may end
                // meanwhile, hence the second look at finished.
                lock.unlock();
                const bool giveUp = abandon();
                lock.lock();
                if (giveUp && !state->finished)
                    return false;
            }
        } else {
            state->cv.wait(lock);
        }
    }
    return state->ran;
}

} // namespace GuiThread
