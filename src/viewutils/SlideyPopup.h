#pragma once

#include "viewutils/PopupButton.h"
#include "viewutils/ResourceDisposer.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <QLabel>
class SlideyThread;

/// A small always-on-top notice that rises from the bottom-right corner of
/// the work area: icon, bold title, message with links, optional buttons.
/// An information notice leaves after ten seconds (not counting the time
/// the pointer rests on it); others stay until closed. One notice is up at
/// a time; the rest wait their turn. Made with new on the GUI thread; it
/// deletes itself once its window is gone.
class SlideyPopup : public QObject {
public:
    static constexpr int ICON_ERROR = 1;
    static constexpr int ICON_INFORMATION = 2;
    static constexpr int ICON_WARNING = 8;

    SlideyPopup(const QString& applicationName, const QPixmap& image, int kind, const QString& title,
                const QString& message, const QList<PopupButton>& buttons = {});
    ~SlideyPopup() override;

    /// Closes the notice's window, if it is still there. Any thread may call
    /// it: off the GUI thread it waits until the GUI thread has done it.
    static void close(SlideyPopup* popup);
    /// `next` waits behind this notice and will stand at `bounds`.
    void setNext(SlideyPopup* next, const QRect& bounds);
    static const QList<SlideyPopup*>& getOpenPopups();
    /// Handles events until the window is gone.
    void waitUntilClosed();

    QWidget* getShell() const { return m_shell.data(); }
    bool isDisposed() const { return m_shell.isNull() || m_disposed; }
    SlideyPopup* getNext() const { return m_next; }
    QRect getNextBounds() const { return m_nextBounds; }
    QRect getBounds() const { return m_bounds; }
    ResourceDisposer& getResources() { return m_resources; }
    bool isKeepOpen() const { return m_keepOpen; }
    void setKeepOpen(bool keepOpen) { m_keepOpen = keepOpen; }
    int getKind() const { return m_kind; }
    QLabel* getLinkWidget() const { return m_link.data(); }
    SlideyThread* getThread() const { return m_thread; }
    /// True while the notice is rising or standing.
    bool isUp() const;
    /// True while it has not started to rise.
    bool isWaiting() const { return m_thread == nullptr && !isDisposed(); }

    /// Starts the notice's rise (once).
    void startRising();
    /// Called when the window goes; see SlideyCloseListener.
    void disposed();
    /// The first notice still waiting rises, unless one is up already.
    static void startFirstWaiting();

    /// The outer bounds for a window frame of `frame`: the content's size
    /// plus the frame, the bottom-right corner on the work area's.
    QRect boundsForFrame(const QMargins& frame);

    /// The tool tip of a message's links: "text: target" per link, one a line.
    static QString linkToolTip(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(const QString& applicationName, const QPixmap& image, const QString& title, const QString& message,
               const QList<PopupButton>& buttons);

    QPointer<QWidget> m_shell;
    QPointer<QLabel> m_link;
    SlideyPopup* m_next = nullptr;
    QRect m_nextBounds;
    QRect m_bounds;
    QRect m_area;
    QSize m_contentSize;
    ResourceDisposer m_resources;
    bool m_keepOpen = true;
    bool m_disposed = false;
    int m_kind;
    SlideyThread* m_thread = nullptr;
    QList<std::shared_ptr<ListenerBase>> m_buttonActions;
};
