#include "viewutils/SlideyThread.h"

#include "viewutils/ListenerBase.h"
#include "viewutils/SlideyPopup.h"
#include "viewutils/SlideyRunnable.h"

#include <atomic>

namespace {
std::atomic<int> g_stepMs{30};
std::atomic<int> g_tickMs{200};
std::atomic<int> g_displayMs{10000};
} // namespace

void SlideyThread::setTimings(int stepMs, int tickMs, int displayMs)
{
    g_stepMs = stepMs;
    g_tickMs = tickMs;
    g_displayMs = displayMs;
}

SlideyThread::SlideyThread(SlideyPopup* popup, const QRect& bounds)
    : QObject(popup), m_popup(popup), m_bounds(bounds)
{
    setObjectName(name());
    QObject::connect(&m_timer, &QTimer::timeout, this, [this]() { ListenerBase::guard([this]() { tick(); }); });
}

void SlideyThread::start()
{
    if (m_phase != Phase::Idle)
        return;
    if (m_popup->isDisposed()) {
        m_phase = Phase::Done;
        return;
    }
    m_animator = std::make_unique<SlideyAnimator>(m_popup->getShell(), m_bounds, SlideyAnimator::UP, true);
    SlideyListener(m_animator.get()).handleEvent();
    const QMargins frame = SlideyAnimator::frameMargins(m_popup->getShell());
    if (!frame.isNull()) {
        // Now that the window shows, its frame is known: stand with it in the corner.
        m_bounds = m_popup->boundsForFrame(frame);
        m_animator = std::make_unique<SlideyAnimator>(m_popup->getShell(), m_bounds, SlideyAnimator::UP, true);
        SlideyListener(m_animator.get()).handleEvent();
    }
    m_phase = Phase::Rising;
    m_timer.start(g_stepMs.load());
}

void SlideyThread::tick()
{
    if (m_popup->isDisposed()) {
        finish();
        return;
    }
    switch (m_phase) {
    case Phase::Rising:
        if (!m_animator->isFinished()) {
            SlideyStepRunnable(m_animator.get()).run();
            return;
        }
        m_phase = Phase::Standing;
        m_timeLeft = g_displayMs.load();
        m_timer.start(g_tickMs.load());
        [[fallthrough]];
    case Phase::Standing:
        // The time runs down only while the pointer is not on the notice.
        if (!m_popup->isKeepOpen() && m_timeLeft <= 0) {
            beginLeaving();
            return;
        }
        if (!m_popup->isKeepOpen())
            m_timeLeft -= g_tickMs.load();
        return;
    case Phase::Leaving:
        if (!m_animator->isFinished()) {
            SlideyStepRunnable(m_animator.get()).run();
            return;
        }
        finish();
        return;
    default:
        m_timer.stop();
    }
}

void SlideyThread::beginLeaving()
{
    m_phase = Phase::Leaving;
    // The next notice rises while this one leaves.
    SlideyPopup::startFirstWaiting();
    m_animator = std::make_unique<SlideyAnimator>(m_popup->getShell(), QRect(), SlideyAnimator::DOWN, false);
    m_timer.start(g_stepMs.load());
}

void SlideyThread::interrupt()
{
    m_interrupted = true;
    finish();
}

void SlideyThread::finish()
{
    m_timer.stop();
    m_phase = Phase::Done;
    if (!m_popup->isDisposed())
        SlideyRunnable(m_popup->getShell(), m_popup).run();
}
