/*
 * Switches on text drag and drop for edit fields and item views by installing event filters on
 * them. Between two line edits the filters work as a pair: one notes the dragged range at the
 * mouse press, and the other sees the drop and asks it to remove that range later. A separate
 * forwarder swallows drags over a control and passes the dropped text to a callback.
 */
#include "TextDragDropSupport.h"

#include "viewutils/ListenerBase.h"

#include <QAbstractItemView>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

void TextDragDropSupport::addDropTarget(QWidget* control)
{
    control->setAcceptDrops(true);
    // Only line edits need the listener that turns a drop from another line edit into a move.
    if (qobject_cast<QLineEdit*>(control))
        control->installEventFilter(new TextDropListener(control));
    if (auto* edit = qobject_cast<QTextEdit*>(control))
        edit->setAcceptRichText(false);
}

void TextDragDropSupport::addDragSource(QWidget* control)
{
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setDragEnabled(true);
        // Being a direct child of the field matters: TextDropListener looks for it only there.
        line->installEventFilter(new TextDragListener(line));
    }
    // Text edits start a drag from a selection by themselves.
}

void TextDragDropSupport::addDragAndDrop(QWidget* control)
{
    addDropTarget(control);
    addDragSource(control);
}

void TextDragDropSupport::addDropForwarder(QWidget* control, DataInputTarget* receiver)
{
    auto* forwarder = new TextDropForwarder(receiver, control);
    control->setAcceptDrops(true);
    control->installEventFilter(forwarder);
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        // In an item view the drag events arrive at the viewport, so it needs the same filter as
        // the view itself.
        view->viewport()->setAcceptDrops(true);
        view->viewport()->installEventFilter(forwarder);
    }
}

TextDropForwarder::TextDropForwarder(DataInputTarget* receiver, QObject* parent)
    : TextDropForwarder([receiver](const QString& text) { if (receiver) receiver->setCapturedText(text); }, parent)
{
}

bool TextDropListener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    auto* source = qobject_cast<QLineEdit*>(drop->source());
    // Leaves the source untouched when the drag came from something other than a line edit of this
    // program, ended in its own field, was a copy by Ctrl, or came from a read-only field.
    if (!source || source == watched || !drop->mimeData() || !drop->mimeData()->hasText()
        || (drop->modifiers() & Qt::ControlModifier) || source->isReadOnly())
        return false;
    const QString text = drop->mimeData()->text();
    // A guarded pointer, because the source field and its listener may be gone when the queued
    // call runs.
    QPointer<TextDragListener> drag(source->findChild<TextDragListener*>(QString(), Qt::FindDirectChildrenOnly));
    if (!drag)
        return false;
    // After the target has taken the text and the drag has ended.
    QMetaObject::invokeMethod(
        this, [drag, text]() { ListenerBase::guard([&]() { if (drag) drag->removeMovedText(text); }); },
        Qt::QueuedConnection);
    return false;
}

bool TextDragListener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    auto* field = qobject_cast<QLineEdit*>(watched);
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Each press forgets the previous range, so a drop cannot act on a selection from an earlier
    // drag.
    m_start = -1;
    m_text.clear();
    if (!field || mouse->button() != Qt::LeftButton || !field->hasSelectedText())
        return false;
    const int at = field->cursorPositionAt(mouse->position().toPoint());
    const int start = field->selectionStart();
    // Both ends count as inside: a selection of 6 characters from position 4 is remembered for
    // presses at 4 to 10, not at 11.
    if (at >= start && at <= start + field->selectedText().size()) {
        m_start = start;
        m_text = field->selectedText();
    }
    return false;
}

void TextDragListener::removeMovedText(const QString& text)
{
    auto* field = qobject_cast<QLineEdit*>(parent());
    // The field may have changed since the press, so the range is cut only if it still holds
    // exactly the dropped text.
    if (!field || m_start < 0 || text != m_text || field->text().mid(m_start, m_text.size()) != m_text)
        return;
    QString rest = field->text();
    // In "Anna Berlin" with "Berlin" remembered at 5, this leaves "Anna " and the cursor goes to
    // 5.
    rest.remove(m_start, m_text.size());
    field->setText(rest);
    field->setCursorPosition(m_start);
    // Forgotten once used, so a second call removes nothing.
    m_start = -1;
    m_text.clear();
}

bool TextDropForwarder::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both types.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!drag->mimeData() || !drag->mimeData()->hasText()) {
            drag->ignore();
            // Returning true keeps the control's own drag handling from accepting what was just
            // refused.
            return true;
        }
        if (drag->possibleActions() & Qt::CopyAction) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->acceptProposedAction();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData() || !drop->mimeData()->hasText())
            return true;
        const QString text = drop->mimeData()->text();
        // Reports a copy to the drag's source, so a source that deletes on move keeps its text.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        ListenerBase::guard([this, text]() { m_deliver(text); });
        return true;
    }
    default:
        return false;
    }
}

void DragDropSupport::addTableDragAndDrop(QAbstractItemView* view)
{
    view->setDragEnabled(true);
    view->setAcceptDrops(true);
    view->viewport()->setAcceptDrops(true);
    view->setDragDropMode(QAbstractItemView::DragDrop);
    // A drag without modifier keys therefore copies rows instead of moving them.
    view->setDefaultDropAction(Qt::CopyAction);
}
