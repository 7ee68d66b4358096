#include "viewutils/ScrollIntoViewListener.h"

#include "viewutils/ListenerBase.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

ScrollIntoViewListener::ScrollIntoViewListener(QScrollArea* area, QWidget* control)
    : QObject(control), m_area(area), m_control(control)
{
    if (control != nullptr)
        control->installEventFilter(this);
}

QPoint ScrollIntoViewListener::scrolledOrigin(const QRect& bounds, const QSize& visible, const QPoint& origin)
{
    // Width and height as the control's own size: QRect::right() is one short of x + width.
    const int right = bounds.x() + bounds.width();
    const int bottom = bounds.y() + bounds.height();
    QPoint result = origin;
    if (result.x() > bounds.x())
        result.setX(std::max(0, bounds.x()));
    if (result.y() > bounds.y())
        result.setY(std::max(0, bounds.y()));
    if (result.x() + visible.width() < right)
        result.setX(std::max(0, right - visible.width()));
    if (result.y() + visible.height() < bottom)
        result.setY(std::max(0, bottom - visible.height()));
    return result;
}

void ScrollIntoViewListener::focusGained()
{
    if (!m_area || !m_control || m_area->widget() == nullptr)
        return;
    QWidget* content = m_area->widget();
    if (m_control != content && !content->isAncestorOf(m_control))
        return;
    const QRect bounds(m_control->mapTo(content, QPoint(0, 0)), m_control->size());
    const QPoint origin(m_area->horizontalScrollBar()->value(), m_area->verticalScrollBar()->value());
    const QPoint next = scrolledOrigin(bounds, m_area->viewport()->size(), origin);
    m_area->horizontalScrollBar()->setValue(next.x());
    m_area->verticalScrollBar()->setValue(next.y());
}

bool ScrollIntoViewListener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == m_control.data())
        ListenerBase::guard([this]() { focusGained(); });
    return QObject::eventFilter(watched, event);
}
