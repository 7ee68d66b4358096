#include "viewutils/TableItemInserter.h"

#include "viewutils/ListenerBase.h"
#include "viewutils/TableRowDragSourceListener.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

TableItemInserter::TableItemInserter(QTableWidget* table, int column, bool replace)
    : QObject(table), m_table(table), m_column(column), m_replace(replace)
{
    table->setAcceptDrops(true);
    table->viewport()->setAcceptDrops(true);
    table->viewport()->installEventFilter(this);
}

Qt::DropAction TableItemInserter::dragEnter(Qt::DropActions allowed, Qt::DropAction proposed)
{
    (void)proposed;
    return allowed.testFlag(Qt::CopyAction) ? Qt::CopyAction : Qt::IgnoreAction;
}

bool TableItemInserter::dropAccept(const QPoint& pos) const
{
    return !m_replace || m_table->rowAt(pos.y()) >= 0;
}

int TableItemInserter::drop(const QPoint& pos, const QMimeData* data)
{
    if (data && !data->hasText())
        return -1;
    QString text = data ? data->text() : QString();
    if (text == TableRowDragSourceListener::NULL_MARKER)
        text = QString();
    int row;
    if (m_replace) {
        row = m_table->rowAt(pos.y());
        if (row < 0) {
            m_table->viewport()->update();
            return -1;
        }
    } else {
        row = m_table->rowCount();
        m_table->insertRow(row);
    }
    const int column = m_column < 0 ? 0 : m_column;
    QTableWidgetItem* item = m_table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        m_table->setItem(row, column, item);
    }
    item->setText(text.isNull() ? QStringLiteral("") : text);
    m_table->selectRow(row);
    m_table->scrollToItem(item);
    m_table->viewport()->update();
    return row;
}

bool TableItemInserter::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_table || watched != m_table->viewport())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const Qt::DropAction action = dragEnter(drag->possibleActions(), drag->proposedAction());
        if (action == Qt::IgnoreAction || !drag->mimeData()->hasText()) {
            drag->ignore();
        } else {
            drag->setDropAction(action);
            drag->accept();
            // Show the row the text would go into.
            const int row = m_table->rowAt(drag->position().toPoint().y());
            if (row >= 0 && m_replace)
                m_table->selectRow(row);
        }
        return true;
    }
    case QEvent::Drop: {
        auto* dropEvent = static_cast<QDropEvent*>(event);
        const QPoint pos = dropEvent->position().toPoint();
        if (!dropAccept(pos)) {
            dropEvent->ignore();
            return true;
        }
        ListenerBase::guard([&]() { drop(pos, dropEvent->mimeData()); });
        dropEvent->setDropAction(Qt::CopyAction);
        dropEvent->accept();
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
