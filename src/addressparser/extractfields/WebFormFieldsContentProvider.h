#pragma once

#include "WebFormFieldLabelProvider.h"
#include "WebFormFieldRow.h"
#include "viewutils/ListContentProvider.h"

class WebFormFieldsTable;

/// The second label dialog's rows as a two-column table; the Identifier
/// cells are edited through the table's cell modifier.
class WebFormFieldsContentProvider : public ListContentProvider<WebFormFieldRow> {
public:
    explicit WebFormFieldsContentProvider(WebFormFieldsTable* table, QObject* parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void refreshCells();

protected:
    QString cellText(const WebFormFieldRow& row, int column) const override { return m_labels.getColumnText(row, column); }

private:
    WebFormFieldsTable* m_table;
    WebFormFieldLabelProvider m_labels;
};
