#pragma once

#include "DataInputTarget.h"

#include <QObject>

#include <functional>

class QAbstractItemView;
class QWidget;

/// Dragging text out of and into the main view's text controls, and text
/// dropped on an input table taken as a new input. The editors' own drag
/// and drop already does what a user expects of a text field (a drag needs a
/// selection, a move removes the source, Ctrl copies, a drop inserts where
/// the pointer is); these operations switch it on, for plain text only.
class TextDragDropSupport {
public:
    /// `control` (a QLineEdit or a text edit) accepts dropped text.
    static void addDropTarget(QWidget* control);
    /// Selected text of `control` can be dragged away (copied or moved).
    static void addDragSource(QWidget* control);
    static void addDragAndDrop(QWidget* control);
    /// Text dropped on `control` goes to the receiver's setCapturedText.
    static void addDropForwarder(QWidget* control, DataInputTarget* receiver);
};

/// Remembers the selection a drag out of a line edit starts from (the field
/// drops its selection while the drag runs), so that a move can take the
/// text away from there once it has been dropped elsewhere.
class TextDragListener : public QObject {
    // Its own meta object lets the drop side find it among the editor's
    // children by type.
    Q_OBJECT
public:
    explicit TextDragListener(QObject* parent) : QObject(parent) {}
    /// Removes the remembered range when it still holds `text`.
    void removeMovedText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_start = -1;
    QString m_text;
};

/// A text field's drop: the field inserts the text itself; when the text
/// was moved (no Ctrl) out of another field of this program, it is removed
/// there afterwards, as a move does. Qt's line edits offer their drags as
/// copies only.
class TextDropListener : public QObject {
public:
    explicit TextDropListener(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// Event filter behind addDropForwarder (and the drop window): plain text
/// only, taken as a copy (nothing is removed from the program it came from).
class TextDropForwarder : public QObject {
public:
    TextDropForwarder(DataInputTarget* receiver, QObject* parent);
    TextDropForwarder(std::function<void(const QString&)> deliver, QObject* parent)
        : QObject(parent), m_deliver(std::move(deliver))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> m_deliver;
};

/// Drag and drop of rows of an item view: rows may be dragged out as text
/// and text dropped in, both copy and move.
class DragDropSupport {
public:
    static void addTableDragAndDrop(QAbstractItemView* view);
};
