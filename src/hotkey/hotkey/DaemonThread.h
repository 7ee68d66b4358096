#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

/// A detached thread that does not keep the process alive and whose state
/// outlives every caller: the thread holds its own object (shared
/// ownership), so waiting callers may give up at any time without leaving
/// the thread with freed data.
class DaemonThread : public std::enable_shared_from_this<DaemonThread> {
public:
    virtual ~DaemonThread() = default;

    /// Starts run() on a new thread named `name` (empty: the platform's
    /// default name). raisePriority asks for one step above normal, which
    /// the system may refuse.
    void start(const QString& name, bool raisePriority = false);
    /// True from start() until run() has returned.
    bool isAlive() const;
    /// Waits until run() has returned or the deadline has passed; true when
    /// it has returned.
    bool waitUntil(std::chrono::steady_clock::time_point deadline) const;

protected:
    /// Must not throw: no exception may leave a thread.
    virtual void run() noexcept = 0;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_ended;
    bool m_alive = false;
};
