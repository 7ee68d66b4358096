#pragma once

#include "viewutils/TableHelperContentProvider.h"

#include <QStringList>

class TableHelper;

/// The mapping table's rows as cells: the name, the mapped field's label
/// (or "Click here to map {name}"), the example value. Edits go to the
/// table builder's cell modifier.
class ExtractFieldsLabelProvider : public TableHelperContentProvider {
public:
    explicit ExtractFieldsLabelProvider(TableHelper* helper, QObject* parent = nullptr);

    QString getColumnText(const TripleHolder& row, int column) const;
    void setColumnTitle(int column, const QString& title);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /// Every cell and title is read again, the rows staying where they are.
    void refreshCells();

protected:
    QString cellText(const TripleHolder& row, int column) const override { return getColumnText(row, column); }

private:
    TableHelper* m_helper;
    QStringList m_titles;
    QStringList m_toolTips;
};
