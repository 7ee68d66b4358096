#pragma once

#include "viewutils/SlideyAnimator.h"

#include <QObject>
#include <QRect>
#include <QTimer>
#include <memory>

class SlideyPopup;

/// Moves one notice in, lets it stand, starts the next one waiting and moves
/// it out. It runs as timers on the GUI thread ("Slidey"): one step every
/// 30 ms while moving, a tick every 200 ms while standing.
class SlideyThread : public QObject {
public:
    enum class Phase { Idle, Rising, Standing, Leaving, Done };

    SlideyThread(SlideyPopup* popup, const QRect& bounds);

    QString name() const { return QStringLiteral("Slidey"); }
    void start();
    /// Closes the notice at once; the next one is not started.
    void interrupt();
    Phase phase() const { return m_phase; }
    bool isInterrupted() const { return m_interrupted; }
    int timeLeft() const { return m_timeLeft; }
    SlideyAnimator* animator() const { return m_animator.get(); }

    /// Test periods (step, tick, display time); setTimings(30, 200, 10000) is the program's.
    static void setTimings(int stepMs, int tickMs, int displayMs);
    static void resetTimings() { setTimings(30, 200, 10000); }

private:
    void tick();
    void beginLeaving();
    void finish();

    SlideyPopup* m_popup;
    QRect m_bounds;
    Phase m_phase = Phase::Idle;
    int m_timeLeft = 0;
    bool m_interrupted = false;
    std::unique_ptr<SlideyAnimator> m_animator;
    QTimer m_timer;
};
