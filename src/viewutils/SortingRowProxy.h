#pragma once

#include <QPointer>
#include <QSortFilterProxyModel>

class TableColumnSorter;

/// The sorting side of a table: sits between the rows' model and the view
/// and orders the rows by the comparator a column sorter installs. With no
/// comparator the rows keep the order of the model beneath.
class SortingRowProxy : public QSortFilterProxyModel {
public:
    /// `role` is the item-data role of column 0 that holds the row elements.
    explicit SortingRowProxy(int role = Qt::UserRole, QObject* parent = nullptr);

    TableColumnSorter* comparator() const { return m_comparator; }
    /// Installs `sorter` (nullptr removes the comparator) and orders the rows.
    void setComparator(TableColumnSorter* sorter);
    /// Orders the rows again after the comparator's direction changed.
    void refresh();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    int m_role;
    QPointer<TableColumnSorter> m_comparator;
};
