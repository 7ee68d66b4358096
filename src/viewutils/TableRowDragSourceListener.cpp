/*
 * Turns the selected row of a viewer into a text drag and, after a completed move, clears the
 * value it came from. startDrag runs the steps in order: check the selection, build the text, run
 * the drag, then hand the resulting action to dragFinished. Each step asks the viewer for the
 * selection afresh instead of remembering the row.
 */
#include "viewutils/TableRowDragSourceListener.h"

#include "viewutils/ListenerBase.h"
#include "viewutils/RowElement.h"
#include "viewutils/RowValueAccessor.h"
#include "viewutils/RowViewer.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

const QString TableRowDragSourceListener::NULL_MARKER = QStringLiteral("##+-IIOEDFPPALS--##+~PPALSDDNULLNULL");

TableRowDragSourceListener::TableRowDragSourceListener(RowViewer* viewer, const RowValueAccessor* accessor)
    : m_viewer(viewer), m_accessor(accessor)
{
}

bool TableRowDragSourceListener::dragStart() const
{
    return m_viewer->firstSelected().isValid();
}

QString TableRowDragSourceListener::dragSetData() const
{
    const QVariant selected = m_viewer->firstSelected();
    if (!selected.isValid())
        return NULL_MARKER;
    const QString value = m_accessor->getValue(selected);
    return value.isEmpty() ? NULL_MARKER : value;
}

void TableRowDragSourceListener::dragFinished(bool done, Qt::DropAction action)
{
    if (!done || action != Qt::MoveAction)
        return;
    const QVariant selected = m_viewer->firstSelected();
    if (!selected.isValid())
        return;
    m_accessor->clearValue(selected);
    m_viewer->refresh();
}

void TableRowDragSourceListener::startDrag(QWidget* source, Qt::DropActions supported)
{
    ListenerBase::guard([&]() {
        if (source == nullptr || !dragStart())
            return;
        auto* data = new QMimeData;
        data->setText(dragSetData());
        auto* drag = new QDrag(source);
        drag->setMimeData(data);
        // exec returns only when the drag has ended. A cancelled drag yields IgnoreAction, which
        // reaches dragFinished as done = false, so the row keeps its value.
        const Qt::DropAction action = drag->exec(supported, Qt::CopyAction);
        dragFinished(action != Qt::IgnoreAction, action);
    });
}
