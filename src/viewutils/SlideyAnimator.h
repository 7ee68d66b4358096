#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <optional>

/// The moving part of a slide-in notice: where its window stands now and
/// where it is going. One step moves at most 9 pixels; the bottom edge stays
/// where it is. Rectangles are outer bounds (frame included).
class SlideyAnimator {
public:
    static constexpr int UP = 128;
    static constexpr int DOWN = 1024;
    static constexpr int RIGHT = 131072;
    static constexpr int MAX_STEP = 9;

    /// `opening` with UP rises to `target`; DOWN and RIGHT leave.
    SlideyAnimator(QWidget* shell, const QRect& target, int direction, bool opening);

    /// One step of the motion (SlideyStepRunnable); closes the window once
    /// nothing of it is left.
    void step();
    bool isFinished() const;
    /// Sets the window to a strip of height 0 at the bottom of the target,
    /// takes that as current bounds and shows the window (SlideyListener).
    void startRising();

    std::optional<QRect> bounds() const { return m_bounds; }
    QRect target() const { return m_target; }
    QWidget* shell() const { return m_shell.data(); }

    /// Outer bounds to the window's own geometry (its frame is known once
    /// shown; none without a window manager). A height of 0 shows one pixel.
    static void applyOuterBounds(QWidget* shell, const QRect& outer);
    static QRect outerBounds(const QWidget* shell);
    /// The frame around the window; none before it is shown.
    static QMargins frameMargins(const QWidget* shell);

private:
    QPointer<QWidget> m_shell;
    std::optional<QRect> m_bounds;
    QRect m_target;
    int m_direction;
    bool m_opening;
};

/// One animation step on the GUI thread.
class SlideyStepRunnable {
public:
    explicit SlideyStepRunnable(SlideyAnimator* animator) : m_animator(animator) {}
    void run() const { m_animator->step(); }

private:
    SlideyAnimator* m_animator;
};

/// Puts the window at its starting strip before it rises.
class SlideyListener {
public:
    explicit SlideyListener(SlideyAnimator* animator) : m_animator(animator) {}
    void handleEvent() const { m_animator->startRising(); }

private:
    SlideyAnimator* m_animator;
};
