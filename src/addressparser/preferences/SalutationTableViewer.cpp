/*
 * Builds the two-column, sortable table over the page's list and connects it with its model,
 * labels, editors and cell modifier. Before createControl has run, refresh and refreshCells do
 * nothing.
 */
#include "SalutationTableViewer.h"

#include "SettingsListTable.h"
#include "SalutationSorter.h"
#include "SalutationPreferencePage.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/RowElement.h"
#include "viewutils/SortingRowProxy.h"
#include "viewutils/TableColumnSorter.h"

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}
} // namespace

SalutationTableViewer::SalutationTableViewer(SalutationPreferencePage* page)
    : m_page(page), m_properties({msg("SalutationPreferencePage_Salutation"), msg("SalutationPreferencePage_Title")})
{
}

SalutationTableViewer::~SalutationTableViewer()
{
    // The table goes before the members whose addresses createViewer received: the labels, the
    // editors and the modifier. If its parent widget has already deleted it, the QPointer is null
    // and nothing is deleted twice.
    if (m_table)
        delete m_table.data();
}

QTableView* SalutationTableViewer::createControl(QWidget* parent)
{
    m_model = new SalutationContentProvider(m_properties, parent);
    m_viewer = SettingsListTable::createViewer(parent, m_model, {150, 150}, m_properties, &m_labels,
                                              {&m_salutationEditor, &m_titleEditor}, &m_modifier);
    m_table = m_viewer->getTable();
    SortingRowProxy* proxy = m_viewer->getSorting();
    m_table->setObjectName(QStringLiteral("salutationTable"));
    // Moved from the parent to the table, so that the model is deleted along with it.
    m_model->setParent(m_table);
    new TableColumnSorter(0, m_table, proxy, std::make_unique<SalutationSorter>(0));
    new TableColumnSorter(1, m_table, proxy, std::make_unique<SalutationSorter>(1));
    refresh();
    return m_table;
}

void SalutationTableViewer::refresh()
{
    if (m_model)
        m_model->setInput(&m_page->getList());
}

void SalutationTableViewer::refreshCells()
{
    if (m_viewer)
        m_viewer->refresh();
}
