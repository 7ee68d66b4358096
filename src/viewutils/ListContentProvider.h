#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QVariant>

/// A table model over the caller's list of rows: one model row per list
/// element, in list order. Column 0 holds the row itself under Qt::UserRole
/// (as Row*, see RowElement), so editors change the caller's rows in place.
/// The list is not owned; after changing it the caller calls refresh().
template <typename Row>
class ListContentProvider : public QAbstractTableModel {
public:
    explicit ListContentProvider(int columns, QObject* parent = nullptr) : QAbstractTableModel(parent), m_columns(columns) {}

    /// The list to show; nullptr shows nothing.
    void setInput(QList<Row>* rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    QList<Row>* getInput() const { return m_rows; }
    /// The rows of the input, in list order (none without an input).
    QList<Row*> getElements() const
    {
        QList<Row*> elements;
        if (m_rows != nullptr) {
            for (Row& row : *m_rows)
                elements.append(&row);
        }
        return elements;
    }
    /// The list's contents changed: every cell is read again.
    void refresh()
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() || m_rows == nullptr ? 0 : int(m_rows->size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || m_rows == nullptr || index.row() >= m_rows->size())
            return QVariant();
        Row& row = (*m_rows)[index.row()];
        if (role == Qt::UserRole && index.column() == 0)
            return QVariant::fromValue(&row);
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return cellText(row, index.column());
        return QVariant();
    }

protected:
    /// The text of one cell.
    virtual QString cellText(const Row& row, int column) const = 0;

private:
    QList<Row>* m_rows = nullptr;
    int m_columns;
};
