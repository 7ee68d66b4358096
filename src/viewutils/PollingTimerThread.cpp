/*
 * Runs one shared poll function from a GUI timer until a deadline passes. start creates the object
 * once and reuses it after it has stopped; tick does the polling and ends the run.
 */
#include "viewutils/PollingTimerThread.h"

#include "viewutils/GuiThread.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiClock.h"

#include <QCoreApplication>

namespace {
// Touched on the GUI thread only (start hands its work there).
QPointer<PollingTimerThread> g_instance;
} // namespace

// Owned by the application object; the guarded g_instance turns null when that deletes it.
PollingTimerThread::PollingTimerThread() : QObject(QCoreApplication::instance())
{
    m_timer.setInterval(PERIOD_MS);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this]() { ListenerBase::guard([this]() { tick(); }); });
}

PollingTimerThread* PollingTimerThread::start(std::function<void()> poll)
{
    if (QCoreApplication::instance() == nullptr)
        return nullptr;
    PollingTimerThread* result = nullptr;
    GuiThread::syncExec([&]() {
        if (!g_instance)
            g_instance = new PollingTimerThread();
        // While the poller runs, the poll passed in is dropped and the current one stays.
        if (!g_instance->m_running)
            g_instance->begin(std::move(poll));
        result = g_instance.data();
    });
    return result;
}

void PollingTimerThread::begin(std::function<void()> poll)
{
    m_poll = std::move(poll);
    m_startMillis = UiClock::currentTimeMillis();
    m_deadline = -1;
    m_running = true;
    m_timer.start();
}

void PollingTimerThread::stop()
{
    m_running = false;
    m_timer.stop();
}

void PollingTimerThread::tick()
{
    if (!m_running)
        return;
    // Set at the first tick but counted from the start: a start at 1000 gives 901000.
    if (m_deadline < 0)
        m_deadline = m_startMillis + TIMEOUT_MS;
    // Checked before polling, so the tick that reaches the deadline no longer polls.
    if (UiClock::currentTimeMillis() >= m_deadline) {
        stop();
        return;
    }
    if (m_poll)
        m_poll();
}
