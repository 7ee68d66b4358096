/*
 * Watches rows through event filters and scrolls the area on a focus or mouse press event. The
 * descendants of a row are watched too, because their events go to them first; rowOf leads from
 * such a child back to its row. Rows are held in QPointers, so a deleted one turns null and is
 * skipped.
 */
#include "viewutils/KeepOnScreenListener.h"

#include "viewutils/ListenerBase.h"
#include "viewutils/ScrollIntoViewListener.h"

#include <QEvent>

KeepOnScreenListener::KeepOnScreenListener(QScrollArea* area, QObject* parent) : QObject(parent), m_area(area) {}

void KeepOnScreenListener::attach(QWidget* row)
{
    if (row == nullptr || isAttached(row))
        return;
    m_rows.append(row);
    row->installEventFilter(this);
    // Covers the whole subtree as it stands now; a widget added later gets no filter from this
    // call.
    for (QWidget* child : row->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void KeepOnScreenListener::detach(QWidget* row)
{
    if (row == nullptr)
        return;
    row->removeEventFilter(this);
    for (QWidget* child : row->findChildren<QWidget*>())
        child->removeEventFilter(this);
    m_rows.removeAll(QPointer<QWidget>(row));
}

bool KeepOnScreenListener::isAttached(const QWidget* row) const
{
    for (const QPointer<QWidget>& kept : m_rows) {
        if (kept.data() == row)
            return true;
    }
    return false;
}

void KeepOnScreenListener::keepOnScreen(QWidget* row)
{
    ScrollIntoViewListener::scrollIntoView(m_area.data(), row);
}

QWidget* KeepOnScreenListener::rowOf(QObject* watched) const
{
    for (const QPointer<QWidget>& row : m_rows) {
        // The type check must come before the static_cast, which needs watched to be a QWidget.
        if (row && (row.data() == watched || (watched->isWidgetType() && row->isAncestorOf(static_cast<QWidget*>(watched)))))
            return row.data();
    }
    return nullptr;
}

bool KeepOnScreenListener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        ListenerBase::guard([this, watched]() {
            if (QWidget* row = rowOf(watched))
                keepOnScreen(row);
        });
    }
    return QObject::eventFilter(watched, event);
}
