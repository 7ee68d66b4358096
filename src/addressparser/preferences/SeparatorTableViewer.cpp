#include "SeparatorTableViewer.h"

#include "SettingsListTable.h"
#include "RowListModel.h"
#include "SeparatorPreferencePage.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/RowElement.h"
#include "viewutils/SortingRowProxy.h"
#include "viewutils/TableColumnSorter.h"

namespace {
QString valueOf(const SingleFieldHolder& entry)
{
    return entry.getValue();
}
QString cellText(const SingleFieldHolder& entry, int column)
{
    if (column != 0)
        return QStringLiteral("???");
    return entry.getValue().isNull() ? QStringLiteral("") : entry.getValue();
}
} // namespace

SeparatorTableViewer::SeparatorTableViewer(SeparatorPreferencePage* page)
    : m_page(page), m_property(AddressParserMessages::getString(QStringLiteral("SeparatorPreferencePage_Value"))),
      m_labels(&cellText)
{
}

SeparatorTableViewer::~SeparatorTableViewer()
{
    if (m_table)
        delete m_table.data();
}

QTableView* SeparatorTableViewer::createControl(QWidget* parent)
{
    m_model = new RowListModel<SingleFieldHolder>({m_property}, QStringList(), &cellText, parent);
    m_viewer = SettingsListTable::createViewer(parent, m_model, {250}, {m_property}, &m_labels, {&m_valueEditor},
                                              &m_modifier);
    m_table = m_viewer->getTable();
    SortingRowProxy* proxy = m_viewer->getSorting();
    m_table->setObjectName(QStringLiteral("separatorTable"));
    m_model->setParent(m_table);
    new TableColumnSorter(0, m_table, proxy, std::make_unique<RowTextComparator<SingleFieldHolder, &valueOf>>());
    refresh();
    return m_table;
}

void SeparatorTableViewer::refresh()
{
    if (m_model)
        m_model->setInput(&m_page->getList());
}

void SeparatorTableViewer::refreshCells()
{
    if (m_viewer)
        m_viewer->refresh();
}
