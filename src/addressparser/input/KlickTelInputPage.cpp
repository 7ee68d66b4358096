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
    // Every click on a row parses it, also on the row already selected (the
    // first one after a load); an arrow key parses the row it moves to; a
    // double click or Return parses the row again.
    m_selectionListener = std::make_shared<KlickTelViewSelectionListener>(this);
    auto parse = [this, table]() { m_selectionListener->widgetSelected(SelectionEvent{table}); };
    auto* click = new ListTableLeftPress(table, parse);
    // The page is the connections' context: they end when it does.
    connect(table, &QTableWidget::itemSelectionChanged, this, [click, parse]() {
        if (!click->isHandlingPress()) // the click parses once it has selected
            parse();
    });
    connect(table, &QTableWidget::doubleClicked, this, parse);
    new ListTableReturnKey(table, parse);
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
