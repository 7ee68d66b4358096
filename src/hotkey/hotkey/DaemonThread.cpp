#include "DaemonThread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace {

void nameThisThread(const QString& name)
{
    if (name.isEmpty())
        return;
    // Linux allows 15 bytes plus the terminator.
    const QByteArray bytes = name.toUtf8().left(15);
    pthread_setname_np(pthread_self(), bytes.constData());
}

void raiseThisThread()
{
    // One nice step up; without the right to do so the thread simply stays
    // at normal priority, which is the highest the process may use.
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, tid);
    if (errno == 0)
        (void)setpriority(PRIO_PROCESS, tid, current - 1);
}

} // namespace

void DaemonThread::start(const QString& name, bool raisePriority)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_alive = true;
    }
    std::shared_ptr<DaemonThread> self = shared_from_this();
    try {
        std::thread([self, name, raisePriority] {
            nameThisThread(name);
            if (raisePriority)
                raiseThisThread();
            self->run();
            std::lock_guard<std::mutex> lock(self->m_mutex);
            self->m_alive = false;
            self->m_ended.notify_all();
        }).detach();
    } catch (...) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_alive = false;
        throw;
    }
}

bool DaemonThread::isAlive() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_alive;
}

bool DaemonThread::waitUntil(std::chrono::steady_clock::time_point deadline) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_ended.wait_until(lock, deadline, [this] { return !m_alive; });
}
