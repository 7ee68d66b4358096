#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <memory>

#include "viewutils/RowComparator.h"
#include "viewutils/SortColumnListener.h"

class QAbstractItemView;
class QHeaderView;
class SortingRowProxy;

/// Sorts a table by one of its columns. A click on the column's header steps
/// its direction ascending, descending, unsorted; a click on another column's
/// header hands the table to that column's sorter, which starts ascending.
class TableColumnSorter : public QObject {
public:
    /// `view` shows `viewer`; the sorter follows clicks on header section
    /// `column` and compares rows with `rows`.
    TableColumnSorter(int column, QAbstractItemView* view, SortingRowProxy* viewer,
                      std::unique_ptr<RowComparator> rows);

    /// 1 ascending, -1 descending, 0 unsorted.
    int getDirection() const { return m_direction; }
    int getColumn() const { return m_column; }
    SortingRowProxy* getViewer() const { return m_viewer; }

    /// The direction times the row comparison.
    int compare(const QVariant& e1, const QVariant& e2) const;

    /// Direction 0 takes the sort column, its indicator and the comparator
    /// away; otherwise `sorter`'s column becomes the sort column with the
    /// indicator for `direction` and `sorter` orders the rows.
    static void setSorter(TableColumnSorter* sorter, int direction);

    /// What a click on the column's header does.
    void headerClicked();

private:
    QHeaderView* header() const;

    int m_column;
    int m_direction = 0;
    QPointer<QAbstractItemView> m_view;
    QPointer<SortingRowProxy> m_viewer;
    std::unique_ptr<RowComparator> m_rows;
    SortColumnListener m_listener;
};
