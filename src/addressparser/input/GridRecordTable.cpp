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
    return GridTableLabelProvider::columnText(record, column);
}

QString GridTableLabelProvider::columnText(const AddressVO& record, int column)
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
    new GridTableHoverListener(table);

    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Clipboard item, Ctrl+V and dropped text: the helpers every input table uses.
    QAction* clipboard = ClipboardSupport::createClipboardItem(table, receiver);
    ClipboardSupport::addPasteKeyListener(table, receiver);
    ClipboardSupport::addTextDropTarget(table, receiver);
    auto* clear = new QAction(QIcon(UiHelper::getImage(QStringLiteral("clear.gif"))),
                              AddressParserMessages::getString(QStringLiteral("AddressParser_Clear")), table);
    clear->setObjectName(QStringLiteral("gridClear"));
    m_clearListener = std::make_unique<GridTableClearListener>(this);
    // This table is the connection's context: the listener goes with it.
    connect(clear, &QAction::triggered, this,
            [this, clear]() { m_clearListener->widgetSelected(SelectionEvent{clear}); });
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
    const GridTableContentProvider content(records->records);
    for (int row = 0; row < content.getElements().size(); ++row) {
        for (int column = 0; column < 4; ++column) {
            const QString text = GridTableLabelProvider::columnText(content.getElements().at(row), column);
            m_table->setItem(row, column, new QTableWidgetItem(text));
        }
    }
    m_table->resizeColumnsToContents();
}

void GridRecordTable::clear()
{
    if (m_receiver && m_receiver->getRecords())
        m_receiver->getRecords()->records.clear();
    refresh();
}
