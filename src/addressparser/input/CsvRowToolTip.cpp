#include "CsvRowToolTip.h"

#include "viewutils/ListenerBase.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QTableWidget>

namespace {
const char* const TABLE_ROW_PROPERTY = "_TABLEITEM";
} // namespace

CsvRowToolTip::CsvRowToolTip(QTableWidget* table, std::function<QString(int)> fullText)
    : QObject(table), m_table(table), m_fullText(std::move(fullText))
{
    table->setToolTip(QStringLiteral(""));
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
    table->viewport()->setMouseTracking(true);
}

CsvRowToolTip::~CsvRowToolTip()
{
    close();
}

void CsvRowToolTip::close()
{
    if (m_tip)
        delete m_tip.data();
}

bool CsvRowToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label) {
        if (event->type() == QEvent::MouseButtonPress) {
            const int row = m_label->property(TABLE_ROW_PROPERTY).toInt();
            ListenerBase::guard([this, row]() {
                if (row >= 0 && row < m_table->rowCount())
                    m_table->selectRow(row);
            });
            m_tip->deleteLater();
            m_tip = nullptr;
            return true;
        }
        if (event->type() == QEvent::Leave) {
            m_tip->deleteLater();
            m_tip = nullptr;
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseMove:
        close();
        return false;
    case QEvent::ToolTip: {
        if (watched != m_table->viewport())
            return true;
        const QPoint at = static_cast<QHelpEvent*>(event)->pos();
        const QTableWidgetItem* item = m_table->itemAt(at);
        if (item)
            ListenerBase::guard([this, item]() { show(item->row()); });
        return true; // the table's own tip stays off
    }
    default:
        return false;
    }
}

void CsvRowToolTip::show(int row)
{
    close();
    QString text = m_fullText(row);
    if (text.isNull())
        return;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* tip = new QWidget(m_table->window(), Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    tip->setObjectName(QStringLiteral("csvRowToolTip"));
    tip->setAttribute(Qt::WA_ShowWithoutActivating);
    tip->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QHBoxLayout(tip);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text, tip);
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setAutoFillBackground(true);
    label->setMargin(2);
    label->setProperty(TABLE_ROW_PROPERTY, row);
    label->installEventFilter(this);
    layout->addWidget(label);
    tip->adjustSize();
    const QRect cell = m_table->visualRect(m_table->model()->index(row, 0));
    tip->move(m_table->viewport()->mapToGlobal(cell.topLeft()));
    m_tip = tip;
    m_label = label;
    tip->show();
}
