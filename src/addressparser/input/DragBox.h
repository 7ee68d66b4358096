#pragma once

#include "DragBoxReceiver.h"
#include "TextDragDropSupport.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <optional>

class QMenu;
class QWidget;

/// A small always-on-top window with a picture onto which text from any
/// program can be dropped; the user parks it at a screen edge by dragging
/// the picture, and it comes back where it was left ("dragbox.position").
class DragBox : public QObject {
public:
    static constexpr const char* kPositionKey = "dragbox.position";
    static constexpr const char* kEnabledKey = "dragbox.enabled";

    explicit DragBox(DragBoxReceiver* receiver);
    ~DragBox() override;

    /// Shows a fresh window (an open one is stored and replaced).
    void open();
    /// Stores the position, then hides and deletes the window.
    void close();
    bool isOpen() const { return !m_shell.isNull(); }
    /// Throws "Assertion failed: Value of Menu is null." for no menu.
    void setMenu(QMenu* menu);
    /// `control` hands dropped text to `dragBox`'s receiver.
    static void addDropTarget(QWidget* control, DragBox* dragBox);

    DragBoxReceiver* getReceiver() const { return m_receiver; }
    void setReceiver(DragBoxReceiver* receiver) { m_receiver = receiver; }
    QMenu* getMenu() const { return m_menu; }
    std::optional<QPoint> getAnchor() const { return m_anchor; }
    void setAnchor(std::optional<QPoint> anchor) { m_anchor = anchor; }
    bool isDragging() const { return m_dragging; }
    void setDragging(bool dragging) { m_dragging = dragging; }
    QWidget* getShell() const { return m_shell; }

    /// Where a window of `size` goes on `screen` for the stored text.
    static QPoint placement(const QString& stored, const QSize& size, const QRect& screen, const QPoint& current);

    /// Moves the window so that the anchor lies under the pointer, kept
    /// wholly on the screen; nothing without a window or an anchor.
    void moveTo(const QPoint& globalPointer);

private:
    DragBoxReceiver* m_receiver;
    QPointer<QMenu> m_menu;
    QPointer<QWidget> m_shell;
    std::optional<QPoint> m_anchor;
    bool m_dragging = false;
};

/// The picture's handlers below each watch one kind of event of the
/// picture; a failure in one is shown and goes no further.
class DragBoxPictureListener : public QObject {
public:
    DragBoxPictureListener(DragBox* box, QWidget* picture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) final;
    /// Handles the picture's event; true consumes it.
    virtual bool handle(QEvent* event) = 0;
    DragBox* box() const { return m_box; }
    QWidget* picture() const { return m_picture; }

private:
    DragBox* m_box;
    QWidget* m_picture;
};

/// A left press on the picture starts dragging from the pressed point; a
/// release ends it.
class DragBoxMoveListener : public DragBoxPictureListener {
public:
    using DragBoxPictureListener::DragBoxPictureListener;

protected:
    bool handle(QEvent* event) override;
};

/// While dragging, each pointer move takes the window along.
class DragBoxDragListener : public DragBoxPictureListener {
public:
    using DragBoxPictureListener::DragBoxPictureListener;

protected:
    bool handle(QEvent* event) override;
};

/// Over the picture the pointer is a hand; leaving it restores the pointer.
class DragBoxHoverListener : public DragBoxPictureListener {
public:
    DragBoxHoverListener(DragBox* box, QWidget* picture);

protected:
    bool handle(QEvent* event) override;
};

/// A right click on the picture opens the window's menu (which holds its
/// Close item), when one was given.
class DragBoxCloseListener : public DragBoxPictureListener {
public:
    using DragBoxPictureListener::DragBoxPictureListener;

protected:
    bool handle(QEvent* event) override;
};

// A drop on the window or on any added target hands its text on, like any
// other text drop target.
using DragBoxDropListener = TextDropForwarder;
