#include "ExtractFieldsLabelProvider.h"

#include "ExtractorField.h"
#include "ExtractorFieldsStore.h"
#include "TableHelper.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/RowElement.h"

ExtractFieldsLabelProvider::ExtractFieldsLabelProvider(TableHelper* helper, QObject* parent)
    : TableHelperContentProvider(parent), m_helper(helper), m_titles(TableHelper::columnTitles()),
      m_toolTips(TableHelper::columnTitles())
{
}

QString ExtractFieldsLabelProvider::getColumnText(const TripleHolder& row, int column) const
{
    switch (column) {
    case 0:
        return row.first.toString();
    case 1: {
        ExtractorField* field = row.second.value<ExtractorField*>();
        if (field)
            return ExtractorFieldsStore::labelOf(field);
        return MessageFormat::format(
            AddressParserMessages::getString(QStringLiteral("ExtractFieldsInputDialog_Click_here_to_map_0_")),
            {row.first.toString()});
    }
    case 2:
        return RowElement::isAbsent(row.third) ? QStringLiteral("") : row.third.toString();
    default:
        return QStringLiteral("");
    }
}

void ExtractFieldsLabelProvider::setColumnTitle(int column, const QString& title)
{
    if (column < 0 || column >= m_titles.size() || m_titles.at(column) == title)
        return;
    m_titles[column] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QVariant ExtractFieldsLabelProvider::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_titles.size())
        return TableHelperContentProvider::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_titles.at(section);
    if (role == Qt::ToolTipRole)
        return m_toolTips.at(section);
    return QVariant();
}

Qt::ItemFlags ExtractFieldsLabelProvider::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = TableHelperContentProvider::flags(index);
    if (index.isValid() && index.column() < 2)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ExtractFieldsLabelProvider::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_helper)
        return false;
    const QVariant element = data(this->index(index.row(), 0), Qt::UserRole);
    bool changed = false;
    ListenerBase::guard([&] {
        m_helper->getCellModifier()->modify(element, TableHelper::columnTitles().value(index.column()), value);
        changed = true;
    });
    return changed;
}

void ExtractFieldsLabelProvider::refreshCells()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}
