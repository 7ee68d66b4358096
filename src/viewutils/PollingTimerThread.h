#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

/// One shared poller on the GUI thread: every 250 ms it runs its poll, until
/// 15 minutes after its start (or until stopped or the application ends).
/// A GUI-thread timer in place of a thread of its own, so the poll may touch
/// widgets.
class PollingTimerThread : public QObject {
public:
    static constexpr int PERIOD_MS = 250;
    static constexpr qint64 TIMEOUT_MS = 900000;

    /// Starts the shared poller with `poll` on first use and returns it;
    /// while it runs, further calls return it unchanged; once it has ended,
    /// a call starts it again. From any thread; null without an application.
    static PollingTimerThread* start(std::function<void()> poll = {});

    bool isRunning() const { return m_running; }
    /// UiClock time at which the poller ends; -1 until its first poll.
    qint64 getDeadline() const { return m_deadline; }
    void stop();

private:
    PollingTimerThread();
    void begin(std::function<void()> poll);
    void tick();

    QTimer m_timer;
    std::function<void()> m_poll;
    qint64 m_startMillis = 0;
    qint64 m_deadline = -1;
    bool m_running = false;
};
