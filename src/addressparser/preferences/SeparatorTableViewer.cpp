/*
 * Builds the one-column, sortable table over the page's list and connects it with its model,
 * labels, editor and modifier. createControl has to come first: until then both refresh methods do
 * nothing.
 */
#include "SeparatorTableViewer.h"

#include "SettingsListTable.h"
#include "SeparatorTableSorter.h"
#include "SeparatorPreferencePage.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/RowElement.h"
#include "viewutils/SortingRowProxy.h"
#include "viewutils/TableColumnSorter.h"


SeparatorTableViewer::SeparatorTableViewer(SeparatorPreferencePage* page)
    : m_page(page), m_property(AddressParserMessages::getString(QStringLiteral("SeparatorPreferencePage_Value")))
{
}

SeparatorTableViewer::~SeparatorTableViewer()
{
    // Deleted while the labels, editor and modifier handed to createViewer still exist; the
    // pointer is null if a parent widget deleted the table earlier.
    if (m_table)
        delete m_table.data();
}

QTableView* SeparatorTableViewer::createControl(QWidget* parent)
{
    m_model = new SeparatorListContentProvider(m_property, parent);
    m_viewer = SettingsListTable::createViewer(parent, m_model, {250}, {m_property}, &m_labels, {&m_valueEditor},
                                              &m_modifier);
    m_table = m_viewer->getTable();
    SortingRowProxy* proxy = m_viewer->getSorting();
    m_table->setObjectName(QStringLiteral("separatorTable"));
    // From here on the model is deleted together with the table.
    m_model->setParent(m_table);
    new TableColumnSorter(0, m_table, proxy, std::make_unique<SeparatorTableSorter>());
    refresh();
    return m_table;
}

void SeparatorTableViewer::refresh()
{
    // The model gets the address of the page's own list, not a copy.
    if (m_model)
        m_model->setInput(&m_page->getList());
}

void SeparatorTableViewer::refreshCells()
{
    if (m_viewer)
        m_viewer->refresh();
}
