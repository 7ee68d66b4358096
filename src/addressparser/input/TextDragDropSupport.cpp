#include "TextDragDropSupport.h"

#include "viewutils/ListenerBase.h"

#include <QAbstractItemView>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

void TextDragDropSupport::addDropTarget(QWidget* control)
{
    control->setAcceptDrops(true);
    if (auto* edit = qobject_cast<QTextEdit*>(control))
        edit->setAcceptRichText(false);
}

void TextDragDropSupport::addDragSource(QWidget* control)
{
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setDragEnabled(true);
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
        view->viewport()->setAcceptDrops(true);
        view->viewport()->installEventFilter(forwarder);
    }
}

TextDropForwarder::TextDropForwarder(DataInputTarget* receiver, QObject* parent)
    : TextDropForwarder([receiver](const QString& text) { if (receiver) receiver->setCapturedText(text); }, parent)
{
}

bool TextDropForwarder::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!drag->mimeData() || !drag->mimeData()->hasText()) {
            drag->ignore();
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
    view->setDefaultDropAction(Qt::CopyAction);
}
