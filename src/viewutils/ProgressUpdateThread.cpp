/*
 * Drives a progress row from a timer: start shows the first step at once, each tick advances the
 * counter, and the first tick that finds the job ended goes to finish. The object is a child of
 * its row and so never outlives it.
 */
#include "viewutils/ProgressUpdateThread.h"

#include "viewutils/ListenerBase.h"
#include "viewutils/ProgressStopBar.h"
#include "viewutils/ProgressStopBarListeners.h"

ProgressUpdateThread::ProgressUpdateThread(int steps, ProgressStopBar* row)
    : QObject(row)
    , m_row(row)
    , m_steps(steps)
{
    setObjectName(name());
    m_timer.setInterval(PERIOD_MS);
    connect(&m_timer, &QTimer::timeout, this, [this]() { ListenerBase::guard([this]() { step(); }); });
}

void ProgressUpdateThread::start()
{
    if (m_alive)
        return;
    m_alive = true;
    m_counter = 0;
    m_clearLabel = true;
    m_timer.start();
    step();
}

void ProgressUpdateThread::step()
{
    if (!m_alive)
        return;
    if (!m_row->isJobRunning()) {
        finish();
        return;
    }
    // A new sweep keeps the task text: only the very first step empties it.
    if (m_counter > m_steps)
        m_counter = 0;
    // With m_steps 10 the row shows 0 to 10, eleven steps, before the counter at 11 wraps to 0.
    m_row->showStep(m_counter, m_clearLabel);
    m_clearLabel = false;
    ++m_counter;
}

void ProgressUpdateThread::finish()
{
    m_timer.stop();
    m_alive = false;
    if (!m_row->isActive())
        return; // the row is going away: stay quiet
    ProgressUpdateRunnable(m_row).run();
    m_row->showReady();
}
