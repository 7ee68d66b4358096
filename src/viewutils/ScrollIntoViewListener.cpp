/*
 * Scrolls a control into view when it gains keyboard focus. The event filter catches the focus
 * event, scrollIntoView translates the control's place into content coordinates, and
 * scrolledOrigin works out the new scroll position as plain arithmetic without touching a widget.
 */
#include "viewutils/ScrollIntoViewListener.h"

#include "viewutils/ListenerBase.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

// The control is the parent, so the listener is deleted along with it.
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
    // With 100 visible from origin 50, a control from 180 to 210 gives 110. This runs after the
    // top test, so for a control taller than the view the bottom edge wins.
    if (result.y() + visible.height() < bottom)
        result.setY(std::max(0, bottom - visible.height()));
    return result;
}

void ScrollIntoViewListener::focusGained()
{
    scrollIntoView(m_area.data(), m_control.data());
}

void ScrollIntoViewListener::scrollIntoView(QScrollArea* area, QWidget* control)
{
    if (area == nullptr || control == nullptr || area->widget() == nullptr)
        return;
    QWidget* content = area->widget();
    if (control != content && !content->isAncestorOf(control))
        return;
    // mapTo needs `content` to be the control or its ancestor, which the test above ensures.
    // Scroll bar values use the same content coordinates.
    const QRect bounds(control->mapTo(content, QPoint(0, 0)), control->size());
    const QPoint origin(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    const QPoint next = scrolledOrigin(bounds, area->viewport()->size(), origin);
    area->horizontalScrollBar()->setValue(next.x());
    area->verticalScrollBar()->setValue(next.y());
}

bool ScrollIntoViewListener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == m_control.data())
        ListenerBase::guard([this]() { focusGained(); });
    return QObject::eventFilter(watched, event);
}
