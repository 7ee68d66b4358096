#pragma once

#include <QRect>
#include <QSize>

class QWidget;

/// Keeps top-level windows within the part of the screen that windows may
/// use (without panels and docks): no window opens larger than that area or
/// beyond its edges. Small screens (700 x 700 and below) are the reason.
class ScreenFit {
public:
    /// The usable area of the screen the window is on (or of the primary
    /// screen), or the area set for tests.
    static QRect availableArea(const QWidget* window = nullptr);
    /// Tests stand for a screen of this usable area; a null rectangle
    /// returns to the real screens.
    static void setAvailableAreaForTesting(const QRect& area);

    /// The largest outer size (frame included) of a window on that area.
    static QSize maximumWindowSize(const QWidget* window);
    /// `wanted` (a client size) made no larger than the area allows.
    static QSize boundedSize(const QSize& wanted, const QWidget* window);

    /// Shrinks the window to the area (lowering its minimum size where that
    /// is larger) and moves it so that it lies wholly within the area.
    static void keepOnScreen(QWidget* window);

    /// From now on every top-level window is kept on screen as it is shown,
    /// except tool windows, pop-ups and windows that carry the property
    /// OWN_PLACEMENT (they place themselves, as the slide-in notice does).
    static void installForAllWindows();
    static constexpr const char* OWN_PLACEMENT = "karvexOwnPlacement";
    /// Undoes installForAllWindows (tests that install it leave no trace).
    static void uninstallForAllWindows();
    static bool isInstalled();
};
