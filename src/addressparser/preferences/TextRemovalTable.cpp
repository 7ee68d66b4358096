/*
 * Builds the model, viewer and sorters of the text removal table and leaves model, viewer and
 * table in the page's own pointers. The model supplies the rows and the text of column 2, the
 * page's labels supply the flags, and edits go through the page's modifier. refresh() hands the
 * page's list to the model again and does nothing until createControl has made one.
 */
#include "TextRemovalTable.h"

#include "FlagComparator.h"
#include "RowListModel.h"
#include "SettingsListTable.h"
#include "TextRemovalPreferencePage.h"
#include "viewutils/RowElement.h"
#include "viewutils/TableColumnSorter.h"

#include <QHeaderView>

namespace {
QString textOf(const TextRemovalSettings& entry)
{
    return entry.getText();
}
} // namespace

QTableView* TextRemovalTable::createControl(QWidget* parent)
{
    TextRemovalPreferencePage& page = *m_page;
    page.m_model = new RowListModel<TextRemovalSettings>(
        page.m_properties, page.m_properties,
        [](const TextRemovalSettings& entry, int column) {
            // The flag columns carry no text; a missing text in column 2 becomes an empty string.
            return column == 2 ? (entry.getText().isNull() ? QStringLiteral("") : entry.getText()) : QString();
        },
        parent);
    page.m_model->setHeaderImage(QStringLiteral("checked.gif"));
    page.m_viewer = SettingsListTable::createViewer(parent, page.m_model, {25, 50, 250}, page.m_properties, &page.m_labels,
                                                   {&page.m_activeEditor, &page.m_caseEditor, &page.m_textEditor},
                                                   &page.m_modifier);
    QTableView* table = page.m_viewer->getTable();
    page.m_table = table;
    SortingRowProxy* proxy = page.m_viewer->getSorting();
    table->setObjectName(QStringLiteral("textRemovalTable"));
    // Created under parent, the model now becomes a child of the table, so deleting the table, as
    // the page's destructor does, deletes it too.
    page.m_model->setParent(table);
    new TableColumnSorter(1, table, proxy,
                          std::make_unique<FlagComparator<TextRemovalSettings, &TextRemovalSettings::isCaseSensitive>>());
    new TableColumnSorter(2, table, proxy, std::make_unique<RowTextComparator<TextRemovalSettings, &textOf>>());
    // The Active column's header ticks or clears every entry.
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionClicked, table, [&page, table](int section) {
        if (section == 0)
            page.m_headerListener.widgetSelected(SelectionEvent{table});
    });
    return table;
}

void TextRemovalTable::refresh()
{
    if (m_page->m_model)
        m_page->m_model->setInput(&m_page->m_list);
}
