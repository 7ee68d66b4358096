/*
 * Fits top-level windows into the usable screen area. One event filter on the application sees
 * every window being shown and passes it to keepOnScreen, which shrinks it first and then moves
 * it. As the frame may not be known at the first show, the filter marks the window and repeats the
 * fit once when a later move or resize reveals the frame. All size limits come from availableArea,
 * where an empty area means no limit.
 */
#include "viewutils/ScreenFit.h"

#include "viewutils/ListenerBase.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

QRect& testArea()
{
    // Starts as a null rectangle, which availableArea takes as "use the real screens".
    static QRect area;
    return area;
}

// What the window manager's frame adds to the client size (none before the
// window has been shown once).
QSize frameExtra(const QWidget* window)
{
    if (!window)
        return {};
    const QSize extra = window->frameGeometry().size() - window->geometry().size();
    return QSize(qMax(0, extra.width()), qMax(0, extra.height()));
}

class ShowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The application-wide filter gets the events of all objects, so the type is tested first
        // and the cast waits for isWidgetType.
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // Tool tips, pop-up menus and tool windows place themselves.
            const Qt::WindowType kind = widget->windowType();
            if (!widget->isWindow() || kind == Qt::ToolTip || kind == Qt::Popup || kind == Qt::Desktop ||
                kind == Qt::Tool || kind == Qt::SplashScreen || widget->property(ScreenFit::OWN_PLACEMENT).toBool())
                return QObject::eventFilter(watched, event);
            if (type == QEvent::Show) {
                // The window manager adds its frame only after the window
                // is shown: until that frame is known, look again.
                widget->setProperty(kFramePending, true);
                ListenerBase::guard([widget]() { ScreenFit::keepOnScreen(widget); });
            } else if (widget->property(kFramePending).toBool() && !frameExtra(widget).isEmpty()) {
                // Once only: later moves are the user's.
                widget->setProperty(kFramePending, false);
                // The flag is already cleared, so the move and resize that keepOnScreen causes do
                // not queue another pass. Queuing lets the current event finish before the
                // geometry changes again; the QPointer covers a window deleted in between.
                QPointer<QWidget> guarded(widget);
                QMetaObject::invokeMethod(
                    widget, [guarded]() { ListenerBase::guard([&]() { if (guarded) ScreenFit::keepOnScreen(guarded); }); },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

    // Kept as a property of the window, so the state ends with it and every new show starts the
    // wait again.
    static constexpr const char* kFramePending = "karvexScreenFitFramePending";
};

QPointer<ShowWatcher>& watcher()
{
    static QPointer<ShowWatcher> instance;
    return instance;
}

} // namespace

QRect ScreenFit::availableArea(const QWidget* window)
{
    if (!testArea().isNull())
        return testArea();
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void ScreenFit::setAvailableAreaForTesting(const QRect& area)
{
    testArea() = area;
}

QSize ScreenFit::maximumWindowSize(const QWidget* window)
{
    return availableArea(window).size();
}

QSize ScreenFit::boundedSize(const QSize& wanted, const QWidget* window)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return wanted;
    // The area limits the outer size while `wanted` is a client size, so the frame comes off
    // first: area 700 x 700 and frame 10 x 30 leave 690 x 670, and a wanted 800 x 600 becomes 690
    // x 600.
    const QSize room = area.size() - frameExtra(window);
    return wanted.boundedTo(room);
}

void ScreenFit::keepOnScreen(QWidget* window)
{
    if (!window || !window->isWindow())
        return;
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    const QSize extra = frameExtra(window);
    const QSize room = area.size() - extra;
    // The minimum has to go down before the resize, because Qt does not resize a widget below its
    // minimum size.
    if (window->minimumWidth() > room.width() || window->minimumHeight() > room.height())
        window->setMinimumSize(window->minimumSize().boundedTo(room));
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));
    const QSize outer = window->size() + extra;
    QPoint topLeft = window->frameGeometry().topLeft();
    // Right and bottom edges first, so that a window that is still too large
    // (its layout will not shrink further) keeps its title bar and left edge on screen.
    topLeft.setX(qMax(area.left(), qMin(topLeft.x(), area.left() + area.width() - outer.width())));
    // With an area from 0 to 700 and an outer height of 630, a top at 200 moves to 70; an outer
    // height of 750 would give -50, which qMax raises to 0.
    topLeft.setY(qMax(area.top(), qMin(topLeft.y(), area.top() + area.height() - outer.height())));
    if (topLeft != window->frameGeometry().topLeft())
        window->move(topLeft);
}

void ScreenFit::installForAllWindows()
{
    if (watcher() || !QCoreApplication::instance())
        return;
    // The application owns the watcher; the QPointer turns null when it is deleted, so isInstalled
    // stays right.
    watcher() = new ShowWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher());
}

void ScreenFit::uninstallForAllWindows()
{
    // Deleting a QObject also removes it as an event filter, and deleting null does nothing, so
    // this may be called without an install.
    delete watcher().data();
}

bool ScreenFit::isInstalled()
{
    return !watcher().isNull();
}
