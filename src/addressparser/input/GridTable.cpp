#include "GridTable.h"

#include "DataInput.h"
#include "GridRecordTable.h"
#include "InputRecordList.h"
#include "ListTableSupport.h"
#include "util/Messages.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QGridLayout>
#include <QTableWidget>
#include <QToolBar>

GridTable::GridTable(DataInput* owner, std::shared_ptr<InputRecordList> records)
    : m_owner(owner), m_records(std::move(records))
{
    if (!m_records)
        m_records = std::make_shared<InputRecordList>();
}

GridTable::~GridTable() = default;

void GridTable::setHelpOpener(std::function<void(const QString& page)> opener)
{
    DataInputHelpListener::setOpener(std::move(opener));
}

void GridTable::openHelpPage(const QString& page)
{
    DataInputHelpListener::openPage(page);
}

QTableWidget* GridTable::table() const
{
    return m_recordTable ? m_recordTable->getControl() : nullptr;
}

QWidget* GridTable::createContents(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("gridTable"));
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_recordTable = std::make_unique<GridRecordTable>();
    QTableWidget* control = m_recordTable->createControl(this, panel);
    layout->addWidget(control, 0, 0);
    new GridSelectionListener(this, control);

    auto* tools = new QToolBar(panel);
    tools->setOrientation(Qt::Vertical);
    QAction* close = tools->addAction(QIcon(UiHelper::getImage(QStringLiteral("closeWindow.gif"))), QString());
    close->setToolTip(AddressParserMessages::getString(QStringLiteral("GridTable_Close_Grid")));
    close->setObjectName(QStringLiteral("closeGrid"));
    // This grid is the connection's context: the listener goes with it.
    connect(close, &QAction::triggered, this, [this, close]() { m_closeListener.widgetSelected(SelectionEvent{close}); });
    QAction* help = tools->addAction(QIcon(UiHelper::getImage(QStringLiteral("help.gif"))), QString());
    help->setObjectName(QStringLiteral("gridHelp"));
    help->setToolTip(AddressParserMessages::getString(QStringLiteral("AddressParser_Help")));
    m_helpListener.attach(help, &QAction::triggered);
    layout->addWidget(tools, 0, 1, Qt::AlignTop);
    return panel;
}

void GridTable::setCapturedText(const QString& text)
{
    if (m_owner)
        m_owner->setText(text);
}

void GridTable::setRecords(std::shared_ptr<InputRecordList> records)
{
    m_records = records ? std::move(records) : std::make_shared<InputRecordList>();
    if (m_recordTable)
        m_recordTable->refresh();
}

void GridTable::clear()
{
    if (m_recordTable)
        m_recordTable->clear();
    else
        m_records->records.clear();
}

void GridTable::chooseSelectedRow()
{
    QTableWidget* control = table();
    if (!control || !m_owner)
        return;
    const int index = control->currentRow();
    if (control->selectedItems().isEmpty() || index < 0 || index >= m_records->records.size())
        return;
    m_owner->recordChosen(m_records->records.at(index));
}

void GridTable::closeGrid()
{
    if (m_owner)
        m_owner->showRawInput();
}

GridSelectionListener::GridSelectionListener(GridTable* grid, QTableWidget* table) : QObject(table), m_grid(grid)
{
    // A left press chooses its row also when that row was selected already
    // (the user asks to parse it again); any other change of the selection
    // (an arrow key) chooses the row it moved to.
    auto choose = [this]() { ListenerBase::guard([this]() { chooseRow(); }); };
    auto* press = new ListTableLeftPress(table, choose);
    connect(table, &QTableWidget::itemSelectionChanged, this, [press, choose]() {
        if (!press->isHandlingPress()) // the press chooses once it has selected
            choose();
    });
}

void GridSelectionListener::chooseRow()
{
    if (m_grid)
        m_grid->chooseSelectedRow();
}

void GridTableCloseListener::handle(const SelectionEvent&)
{
    m_grid->closeGrid();
}
