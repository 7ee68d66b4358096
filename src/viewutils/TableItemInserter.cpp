#include "viewutils/TableItemInserter.h"

#include "viewutils/ListenerBase.h"
#include "viewutils/TableRowDragSourceListener.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>

namespace {
// How often the table moves on while the pointer rests at an edge.
constexpr int SCROLL_INTERVAL_MS = 50;
} // namespace

TableItemInserter::TableItemInserter(QTableWidget* table, int column, bool replace)
    : QObject(table), m_table(table), m_column(column), m_replace(replace)
{
    table->setAcceptDrops(true);
    table->viewport()->setAcceptDrops(true);
    table->viewport()->installEventFilter(this);
    m_scrollTimer.setInterval(SCROLL_INTERVAL_MS);
    QObject::connect(&m_scrollTimer, &QTimer::timeout, this, [this]() { ListenerBase::guard([this]() { scrollStep(); }); });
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

void TableItemInserter::dragOver(const QPoint& pos)
{
    const int row = m_table->rowAt(pos.y());
    if (row >= 0 && m_replace)
        m_table->selectRow(row);
    // The view's own scrolling while dragging does not run here (this filter
    // takes the drag events), so the inserter scrolls the table itself.
    m_dragPos = pos;
    if (scrollDirection(pos).isNull())
        stopScrolling();
    else if (!m_scrollTimer.isActive())
        m_scrollTimer.start();
}

QPoint TableItemInserter::scrollDirection(const QPoint& pos) const
{
    if (!m_table || !m_table->hasAutoScroll())
        return {};
    const QRect area = m_table->viewport()->rect();
    if (!area.contains(pos))
        return {};
    const int margin = m_table->autoScrollMargin();
    auto along = [margin](int at, int low, int high) {
        if (at - low < margin)
            return -1;
        if (high - at < margin)
            return 1;
        return 0;
    };
    return {along(pos.x(), area.left(), area.right()), along(pos.y(), area.top(), area.bottom())};
}

void TableItemInserter::scrollStep()
{
    const QPoint direction = scrollDirection(m_dragPos);
    QScrollBar* vertical = m_table ? m_table->verticalScrollBar() : nullptr;
    QScrollBar* horizontal = m_table ? m_table->horizontalScrollBar() : nullptr;
    if (direction.isNull() || !vertical || !horizontal) {
        stopScrolling();
        return;
    }
    const int verticalBefore = vertical->value();
    const int horizontalBefore = horizontal->value();
    vertical->setValue(verticalBefore + direction.y() * vertical->singleStep());
    horizontal->setValue(horizontalBefore + direction.x() * horizontal->singleStep());
    // At the end of the table there is nothing more to show.
    if (vertical->value() == verticalBefore && horizontal->value() == horizontalBefore)
        stopScrolling();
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
            stopScrolling();
            drag->ignore();
        } else {
            drag->setDropAction(action);
            drag->accept();
            dragOver(drag->position().toPoint());
        }
        return true;
    }
    case QEvent::DragLeave:
        stopScrolling();
        return QObject::eventFilter(watched, event);
    case QEvent::Drop: {
        stopScrolling();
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
