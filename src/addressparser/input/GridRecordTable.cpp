#include "GridRecordTable.h"

#include "GridTable.h"
#include "InputRecordList.h"
#include "addressparser/model/AddressVO.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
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
    auto* clipboard = new QAction(QIcon(UiHelper::getImage(QStringLiteral("copy.gif"))),
                                  ViewUtilsMessages::getString(QStringLiteral("Clipboard")), table);
    connect(clipboard, &QAction::triggered, this, [this]() {
        ListenerBase::guard([this]() {
            if (m_receiver)
                m_receiver->setCapturedText(QApplication::clipboard()->text());
        });
    });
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

bool GridRecordTable::eventFilter(QObject* watched, QEvent* event)
{
    // Other events also arrive while the table is being destroyed, when it
    // must not be touched any more: look at the event before the table.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::HoverEnter:
    case QEvent::Enter:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    if (!m_table || !m_receiver)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            const QString text = QApplication::clipboard()->text();
            ListenerBase::guard([this, text]() { m_receiver->setCapturedText(text); });
            return true;
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::Enter:
        // So that Ctrl+V reaches the table without a click.
        m_table->setFocus();
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->mimeData()->hasText()) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->hasText()) {
            const QString text = drop->mimeData()->text();
            drop->acceptProposedAction();
            ListenerBase::guard([this, text]() { m_receiver->setCapturedText(text); });
            return true;
        }
        break;
    }
    default:
        break;
    }
    Q_UNUSED(watched);
    return false;
}
