#include "GridRecordTable.h"

#include "ClipboardSupport.h"
#include "GridTable.h"
#include "InputRecordList.h"
#include "addressparser/model/AddressVO.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

namespace {
// Several lines show on one line, their former breaks as ", ".
QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(", "));
    text.replace(QLatin1Char('\n'), QStringLiteral(", "));
    text.replace(QLatin1Char('\r'), QStringLiteral(", "));
    return text;
}
} // namespace

QString GridRecordTable::columnText(const AddressVO& record, int column)
{
    switch (column) {
    case 0:
        return oneLine(record.isParsed() ? record.getName() : record.getRawInputText());
    case 1:
        return record.getAllStreets(QStringLiteral(","));
    case 2: {
        QStringList parts;
        for (const QString& value : {record.getZip(), record.getCity(), record.getCountry()}) {
            if (!value.isEmpty())
                parts.append(value);
        }
        return JavaString::trim(parts.join(QLatin1Char(' ')));
    }
    case 3:
        return record.getPhone();
    default:
        return QStringLiteral("");
    }
}

QTableWidget* GridRecordTable::createControl(GridTable* receiver, QWidget* parent)
{
    m_receiver = receiver;
    auto* table = new QTableWidget(parent);
    table->setObjectName(QStringLiteral("gridRecordTable"));
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(true);
    table->horizontalHeader()->setVisible(true);
    table->verticalHeader()->setVisible(false);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels({AddressParserMessages::getString(QStringLiteral("KlickTelTable_Name")),
                                      AddressParserMessages::getString(QStringLiteral("KlickTelTable_Street")),
                                      AddressParserMessages::getString(QStringLiteral("KlickTelTable_City")),
                                      AddressParserMessages::getString(QStringLiteral("KlickTelTable_Tel"))});
    table->setAcceptDrops(true);
    table->viewport()->setAcceptDrops(true);
    table->setAttribute(Qt::WA_Hover, true);
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);

    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Clipboard item, Ctrl+V and dropped text: the helpers every input table uses.
    QAction* clipboard = ClipboardSupport::createClipboardItem(table, receiver);
    ClipboardSupport::addPasteKeyListener(table, receiver);
    ClipboardSupport::addTextDropTarget(table, receiver);
    auto* clear = new QAction(QIcon(UiHelper::getImage(QStringLiteral("clear.gif"))),
                              AddressParserMessages::getString(QStringLiteral("AddressParser_Clear")), table);
    clear->setObjectName(QStringLiteral("gridClear"));
    connect(clear, &QAction::triggered, this, [this]() { ListenerBase::guard([this]() { this->clear(); }); });
    table->addAction(clipboard);
    table->addAction(clear);

    m_table = table;
    refresh();
    return table;
}

void GridRecordTable::refresh()
{
    if (!m_table || !m_receiver)
        return;
    const std::shared_ptr<InputRecordList> records = m_receiver->getRecords();
    const QSignalBlocker blocker(m_table.data()); // refilling is no choice of the user
    m_table->clearContents();
    m_table->setRowCount(records ? int(records->records.size()) : 0);
    if (!records)
        return;
    for (int row = 0; row < records->records.size(); ++row) {
        const std::shared_ptr<AddressVO>& record = records->records.at(row);
        for (int column = 0; column < 4; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(record ? columnText(*record, column) : QString()));
    }
    m_table->resizeColumnsToContents();
}

void GridRecordTable::clear()
{
    if (m_receiver && m_receiver->getRecords())
        m_receiver->getRecords()->records.clear();
    refresh();
}

bool GridRecordTable::eventFilter(QObject*, QEvent* event)
{
    // Other events also arrive while the table is being destroyed, when it
    // must not be touched any more: look at the event before the table.
    if (event->type() != QEvent::HoverEnter && event->type() != QEvent::Enter)
        return false;
    // So that Ctrl+V reaches the table without a click.
    if (m_table)
        m_table->setFocus();
    return false;
}
