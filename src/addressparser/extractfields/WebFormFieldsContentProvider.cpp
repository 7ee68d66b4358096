/*
 * Connects the rows to the Qt view. Cell texts come from the label provider through cellText. An
 * edit goes from setData to the table's cell modifier, which changes the row and calls the table's
 * refresh, and that ends in refreshCells here.
 */
#include "WebFormFieldsContentProvider.h"

#include "WebFormFieldsCellModifier.h"
#include "WebFormFieldsTable.h"
#include "viewutils/ListenerBase.h"

WebFormFieldsContentProvider::WebFormFieldsContentProvider(WebFormFieldsTable* table, QObject* parent)
    : ListContentProvider<WebFormFieldRow>(2, parent), m_table(table), m_labels(table)
{
}

QVariant WebFormFieldsContentProvider::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole)) {
        if (section == 0)
            return WebFormFieldsTable::fieldsTitle();
        if (section == 1)
            return WebFormFieldsTable::identifierTitle();
    }
    return ListContentProvider<WebFormFieldRow>::headerData(section, orientation, role);
}

Qt::ItemFlags WebFormFieldsContentProvider::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = ListContentProvider<WebFormFieldRow>::flags(index);
    // Makes only the Identifier column editable, so the view opens no editor on the field labels.
    if (index.isValid() && index.column() == 1)
        f |= Qt::ItemIsEditable;
    return f;
}

bool WebFormFieldsContentProvider::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_table || !m_table->getCellModifier())
        return false;
    auto* row = data(this->index(index.row(), 0), Qt::UserRole).value<WebFormFieldRow*>();
    // The modifier knows columns by title, so the column number is translated; it ignores the
    // fields title.
    const QString property = index.column() == 1 ? WebFormFieldsTable::identifierTitle() : WebFormFieldsTable::fieldsTitle();
    ListenerBase::guard([&] { m_table->getCellModifier()->modify(row, property, value); });
    // True means that the edit was handed on, not that the row changed. The change signal comes
    // from refreshCells.
    return true;
}

void WebFormFieldsContentProvider::refreshCells()
{
    // With no rows the last index would be row -1, which is invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
