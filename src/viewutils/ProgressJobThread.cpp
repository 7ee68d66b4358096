/*
 * Runs one background job on a detached thread and reports how it ended. start() moves the strong
 * runner reference and a self reference into the thread, which then calls run(). There the job
 * gets the runner's monitor, an exception is stored as the runner's failure, and the finished
 * handler is called. The alive flag drops last, so code that sees isAlive() turn false after a run
 * finds the failure already recorded.
 */
#include "viewutils/ProgressJobThread.h"

#include "util/AppLogger.h"
#include "util/KvException.h"
#include "viewutils/ProgressMonitorState.h"
#include "viewutils/ProgressThreadRunner.h"

#include <pthread.h>
#include <thread>

ProgressJobThread::ProgressJobThread(RunnableWithProgress job, QWidget* activeShell,
                                     std::shared_ptr<ProgressThreadRunner> runner, FinishedHandler onFinished)
    : m_job(std::move(job))
    , m_activeShell(activeShell)
    , m_hadActiveShell(activeShell != nullptr)
    , m_runner(runner)
    , m_pendingRunner(std::move(runner))
    , m_onFinished(std::move(onFinished))
{
}

void ProgressJobThread::start()
{
    // exchange() lets one caller through even when two threads call start() together; later calls
    // return without effect.
    if (m_started.exchange(true))
        return;
    m_alive = true;
    // The running thread keeps the runner and itself alive until the job ends.
    std::shared_ptr<ProgressThreadRunner> runner = std::move(m_pendingRunner);
    // The object must already be owned by a shared_ptr, or shared_from_this() raises.
    std::shared_ptr<ProgressJobThread> self = shared_from_this();
    try {
        std::thread([self, runner]() {
            // Linux allows 15 characters in a thread name, which this one fills exactly.
            pthread_setname_np(pthread_self(), "ProgressThreadR");
            self->run(runner);
        }).detach();
    } catch (...) {
        m_alive = false;
        throw;
    }
}

void ProgressJobThread::run(const std::shared_ptr<ProgressThreadRunner>& runner)
{
    try {
        const std::shared_ptr<ProgressMonitorState> monitor = runner->getMonitor();
        // Stands in when the runner has no monitor, as the job takes a reference and cannot be
        // given null.
        ProgressMonitorState fallback;
        if (m_job)
            m_job(monitor ? *monitor : fallback);
    } catch (const std::exception& e) {
        runner->setFailure(KvException::fromStd(e));
    } catch (...) {
        runner->setFailure(std::make_shared<RuntimeException>(QStringLiteral("Unknown failure of the job")));
    }
    // An exception that left a thread function would end the whole program, so the handler's
    // failures stop here too.
    try {
        if (m_onFinished)
            m_onFinished(shared_from_this(), runner);
    } catch (const std::exception& e) {
        static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ProgressJobThread"));
        LOG->errorWithCause(QStringLiteral("Exception while reporting a finished job"), e);
    } catch (...) {
    }
    m_alive = false;
}
