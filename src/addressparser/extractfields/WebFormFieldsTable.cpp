/*
 * Assembles the view, its model and the delegate of the Identifier column, and is the point
 * through which they find each other: the delegate asks it for the content provider, the provider
 * for the cell modifier, and the modifier for a refresh.
 */
#include "WebFormFieldsTable.h"

#include "ExtractFieldsDisplayDialog2.h"
#include "IdentifierCellEditor.h"
#include "WebFormFieldsCellModifier.h"
#include "WebFormFieldsContentProvider.h"
#include "util/Messages.h"

#include <QHeaderView>
#include <QTableView>

WebFormFieldsTable::WebFormFieldsTable(ExtractFieldsDisplayDialog2* dialog)
    : m_dialog(dialog), m_modifier(std::make_unique<WebFormFieldsCellModifier>(this))
{
}

// Defined here because the header only declares WebFormFieldsCellModifier, and unique_ptr needs
// the full type to delete it.
WebFormFieldsTable::~WebFormFieldsTable() = default;

QString WebFormFieldsTable::fieldsTitle()
{
    return AddressParserMessages::getString(QStringLiteral("ExtractFieldsDisplayDialog2_WebForm_Fields"));
}

// Also the property name that the provider passes and the modifier compares, so both must take it
// from here.
QString WebFormFieldsTable::identifierTitle()
{
    return AddressParserMessages::getString(QStringLiteral("ExtractFieldsDisplayDialog2_Identifier"));
}

QTableView* WebFormFieldsTable::createTable(QWidget* parent)
{
    m_table = new QTableView(parent);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setShowGrid(true);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The Identifier column fills the remaining width, whatever is set for it below.
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
    m_content = new WebFormFieldsContentProvider(this, m_table);
    // Must come before the widths, as the header has no columns without a model.
    m_table->setModel(m_content);
    m_table->setColumnWidth(0, 150);
    m_table->setColumnWidth(1, 250);
    m_table->setItemDelegateForColumn(1, new IdentifierCellEditor(this, m_table));
    m_content->setInput(&m_dialog->getRows());
    return m_table;
}

void WebFormFieldsTable::refresh()
{
    if (m_content)
        m_content->refreshCells();
}
