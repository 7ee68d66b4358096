/*
 * Owns the exhibitor rows and connects their table to the main view. Before createContents there
 * is no table: setText then does nothing, and clear just empties the rows.
 */
#include "KlickTelTablePage.h"

#include "KlickTelTable.h"
#include "ListTableSupport.h"

#include <QTableWidget>

KlickTelTablePage::KlickTelTablePage(InputPageOwner* mainView, QObject* parent) : QObject(parent), m_mainView(mainView) {}

// Defined here because the unique_ptr needs the complete KlickTelTable type to delete it.
KlickTelTablePage::~KlickTelTablePage() = default;

QTableWidget* KlickTelTablePage::createContents(QWidget* parent)
{
    m_klickTelTable = std::make_unique<KlickTelTable>(this);
    QTableWidget* table = m_klickTelTable->createTable(parent);
    ListTableSupport::placeInGrid(table);
    new KlickTelTableSelectionListener(table, [this]() { parseSelectedRow(); });
    return table;
}

void KlickTelTablePage::setText(const QString& text)
{
    if (m_klickTelTable)
        m_klickTelTable->loadExhibitors(text);
}

void KlickTelTablePage::clear()
{
    if (m_klickTelTable)
        m_klickTelTable->clear();
    else
        m_rows.clear();
}

void KlickTelTablePage::parseSelectedRow()
{
    // A table row number serves directly as an index into m_rows, so both must keep the same
    // order.
    ListTableSupport::parseSelectedRow(m_klickTelTable ? m_klickTelTable->getTable() : nullptr, int(m_rows.size()),
                                       [this](int row) { return m_rows.at(row).fullText; }, m_mainView);
}
