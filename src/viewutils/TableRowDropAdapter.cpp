/*
 * Writes dragged text into the row under the pointer by filtering the drag events of a view's
 * viewport. Entering is accepted for the whole viewport, a move is accepted or ignored by the row
 * below it, and a drop stores the text through the accessor and refreshes the viewer. Move and
 * drop both look the row up from the event position, so no target is kept between events.
 */
#include "viewutils/TableRowDropAdapter.h"

#include "viewutils/ListenerBase.h"
#include "viewutils/RowElement.h"
#include "viewutils/RowValueAccessor.h"
#include "viewutils/RowViewer.h"
#include "viewutils/TableRowDragSourceListener.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QMimeData>

TableRowDropAdapter::TableRowDropAdapter(RowViewer* viewer, const RowValueAccessor* accessor, QAbstractItemView* view)
    : QObject(view), m_viewer(viewer), m_accessor(accessor), m_view(view)
{
    // Without a view nothing is watched, but validateDrop and performDrop can still be called
    // directly.
    if (view != nullptr) {
        view->setAcceptDrops(true);
        view->viewport()->setAcceptDrops(true);
        view->viewport()->installEventFilter(this);
        m_viewport = view->viewport();
    }
}

bool TableRowDropAdapter::validateDrop(const QVariant& target) const
{
    return target.isValid();
}

bool TableRowDropAdapter::performDrop(const QVariant& target, const QMimeData* data, Qt::DropAction action)
{
    if (action == Qt::IgnoreAction || !target.isValid() || data == nullptr || !data->hasText())
        return false;
    const QString text = data->text();
    // The marker stands for "no value" and becomes a null QString; other text, an empty one
    // included, is passed on unchanged.
    m_accessor->setValue(target, text == TableRowDragSourceListener::NULL_MARKER ? QString() : text);
    m_viewer->refresh();
    return true;
}

bool TableRowDropAdapter::eventFilter(QObject* watched, QEvent* event)
{
    // Only drag events concern us; other events also arrive while the view is
    // being destroyed, when it must not be touched any more.
    const QEvent::Type type = event->type();
    const bool dragEvent = type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::DragLeave ||
                           type == QEvent::Drop;
    if (!dragEvent || !m_viewport || watched != m_viewport.data() || !m_view)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
        // Accepted so that the moves follow; each move decides on its own row.
        static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
        return true;
    case QEvent::DragMove: {
        auto* move = static_cast<QDragMoveEvent*>(event);
        // Starts as false, so a lookup that fails inside the guard leaves the move ignored.
        bool valid = false;
        ListenerBase::guard([&]() { valid = validateDrop(m_viewer->elementAt(move->position().toPoint())); });
        if (valid)
            move->acceptProposedAction();
        else
            move->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const Qt::DropAction action = drop->dropAction();
        ListenerBase::guard([&]() { performDrop(m_viewer->elementAt(drop->position().toPoint()), drop->mimeData(), action); });
        drop->setDropAction(action);
        drop->accept();
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
