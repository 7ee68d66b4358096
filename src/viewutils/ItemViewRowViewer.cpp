/*
 * Reads row elements from an item view by selection or by position, and refreshes the view on
 * request. Both lookups end at column 0 of the row, whichever cell was hit, and give an invalid
 * QVariant when there is no such row.
 */
#include "viewutils/ItemViewRowViewer.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <algorithm>

ItemViewRowViewer::ItemViewRowViewer(QAbstractItemView* view, int role, std::function<void()> refresh)
    : m_view(view), m_role(role), m_refresh(std::move(refresh))
{
}

QVariant ItemViewRowViewer::firstSelected() const
{
    if (!m_view || !m_view->model() || !m_view->selectionModel())
        return QVariant();
    QModelIndexList rows = m_view->selectionModel()->selectedRows(0);
    if (rows.isEmpty()) {
        // Cell selection (no whole row selected): the rows of the selected cells count.
        for (const QModelIndex& index : m_view->selectionModel()->selectedIndexes())
            rows.append(index.siblingAtColumn(0));
    }
    if (rows.isEmpty())
        return QVariant();
    // The topmost row counts, not the order of selection: with rows 7, 2 and 5 selected, row 2 is
    // used.
    const QModelIndex first = *std::min_element(rows.begin(), rows.end(),
                                                [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return first.data(m_role);
}

QVariant ItemViewRowViewer::elementAt(const QPoint& pos) const
{
    if (!m_view || !m_view->model())
        return QVariant();
    const QModelIndex index = m_view->indexAt(pos);
    if (!index.isValid())
        return QVariant();
    return index.siblingAtColumn(0).data(m_role);
}

void ItemViewRowViewer::refresh()
{
    if (m_refresh) {
        m_refresh();
        return;
    }
    if (!m_view)
        return;
    if (QAbstractItemModel* model = m_view->model()) {
        const int rows = model->rowCount();
        const int columns = model->columnCount();
        // An empty model has no valid corner cells. With 3 rows and 2 columns the range runs from
        // (0, 0) to (2, 1).
        if (rows > 0 && columns > 0)
            emit model->dataChanged(model->index(0, 0), model->index(rows - 1, columns - 1));
    }
    m_view->viewport()->update();
}
