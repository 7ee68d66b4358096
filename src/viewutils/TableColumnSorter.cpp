#include "viewutils/TableColumnSorter.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

#include "viewutils/SortingRowProxy.h"

TableColumnSorter::TableColumnSorter(int column, QAbstractItemView* view, SortingRowProxy* viewer,
                                     std::unique_ptr<RowComparator> rows)
    : QObject(view), m_column(column), m_view(view), m_viewer(viewer), m_rows(std::move(rows)), m_listener(this)
{
    if (QHeaderView* h = header()) {
        h->setSectionsClickable(true);
        connect(h, &QHeaderView::sectionClicked, this, [this, h](int section) {
            if (section == m_column)
                m_listener.widgetSelected(SelectionEvent{h});
        });
    }
}

QHeaderView* TableColumnSorter::header() const
{
    if (auto* table = qobject_cast<QTableView*>(m_view.data()))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(m_view.data()))
        return tree->header();
    return nullptr;
}

int TableColumnSorter::compare(const QVariant& e1, const QVariant& e2) const
{
    return m_direction * (m_rows ? m_rows->compareRows(e1, e2) : 0);
}

void TableColumnSorter::headerClicked()
{
    if (!m_viewer)
        return;
    if (m_viewer->comparator() != this) {
        setSorter(this, 1);
    } else if (m_direction == 1) {
        setSorter(this, -1);
    } else if (m_direction == -1) {
        setSorter(this, 0);
    }
}

void TableColumnSorter::setSorter(TableColumnSorter* sorter, int direction)
{
    if (!sorter || !sorter->m_viewer)
        return;
    QHeaderView* h = sorter->header();
    sorter->m_direction = direction;
    if (direction == 0) {
        if (h) {
            h->setSortIndicatorShown(false);
            h->setSortIndicator(-1, Qt::AscendingOrder);
        }
        sorter->m_viewer->setComparator(nullptr);
        return;
    }
    if (h) {
        // Qt draws the downward arrow for ascending order.
        h->setSortIndicator(sorter->m_column, direction == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
        h->setSortIndicatorShown(true);
    }
    if (sorter->m_viewer->comparator() == sorter)
        sorter->m_viewer->refresh();
    else
        sorter->m_viewer->setComparator(sorter);
}

void SortColumnListener::handle(const SelectionEvent&)
{
    m_sorter->headerClicked();
}
