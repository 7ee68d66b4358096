#include "KlickTelInputPage.h"

#include "KlickTelTableView.h"
#include "ListTableSupport.h"
#include "ListInputListeners.h"

#include <QTableWidget>

KlickTelInputPage::KlickTelInputPage(InputPageOwner* mainView, QObject* parent) : QObject(parent), m_mainView(mainView) {}

KlickTelInputPage::~KlickTelInputPage() = default;

QTableWidget* KlickTelInputPage::createContents(QWidget* parent)
{
    m_tableView = std::make_unique<KlickTelTableView>(this);
    QTableWidget* table = m_tableView->createTable(this, parent);
    ListTableSupport::placeInGrid(table);
    // Every change of the selection parses, by click or arrow key; a double
    // click or Return parses the row again.
    m_selectionListener = std::make_shared<KlickTelViewSelectionListener>(this);
    // The page is the connections' context: they end when it does.
    auto parse = [this, table]() { m_selectionListener->widgetSelected(SelectionEvent{table}); };
    connect(table, &QTableWidget::itemSelectionChanged, this, parse);
    connect(table, &QTableWidget::activated, this, parse);
    new ListTableEventFilter(table, [this]() { parseSelectedRow(); }, nullptr);
    return table;
}

void KlickTelInputPage::setText(const QString& text)
{
    if (m_tableView)
        m_tableView->setText(text);
}

void KlickTelInputPage::clear()
{
    if (m_tableView)
        m_tableView->clear();
    else
        m_rows.clear();
}

void KlickTelInputPage::parseSelectedRow()
{
    ListTableSupport::parseSelectedRow(m_tableView ? m_tableView->getTable() : nullptr, int(m_rows.size()),
                                       [this](int row) { return m_rows.at(row).getText(); }, m_mainView);
}
