#pragma once

#include "DragBoxReceiver.h"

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(const QPoint& globalPointer);

    DragBoxReceiver* m_receiver;
    QPointer<QMenu> m_menu;
    QPointer<QWidget> m_shell;
    // Held as a plain object: the filter still sees the label's events while
    // it is being destroyed, when it is no longer a QLabel.
    QPointer<QObject> m_picture;
    std::optional<QPoint> m_anchor;
    bool m_dragging = false;
};
