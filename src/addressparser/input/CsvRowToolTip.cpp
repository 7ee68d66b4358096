/*
 * Shows one tip window at a time for a table, driven by event filters on the table, its viewport
 * and the tip's label. A tooltip event on the viewport finds the row under the pointer and opens
 * the window; keys, pointer moves and the label's own events close it. The table owns the filter
 * object, but the window is a child of the table's top-level window, so the filter has to close it
 * itself. The QPointer becomes null if that window deletes the tip first.
 */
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

CsvRowToolTipLabelListener::CsvRowToolTipLabelListener(CsvRowToolTip* tipper, QTableWidget* table, int row, QObject* label)
    : QObject(label), m_tipper(tipper), m_table(table), m_row(row)
{
    label->setProperty(TABLE_ROW_PROPERTY, row);
    label->installEventFilter(this);
}

bool CsvRowToolTipLabelListener::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        ListenerBase::guard([this]() {
            // The table may have been refilled with fewer rows since the tip opened, so the
            // remembered row is checked again.
            if (m_row >= 0 && m_row < m_table->rowCount())
                m_table->selectRow(m_row);
        });
        // The label is still inside its own event handler, so deleting the tip at once would
        // destroy the object being used.
        m_tipper->closeLater();
        return true;
    }
    if (event->type() == QEvent::Leave)
        m_tipper->closeLater();
    return false;
}

CsvRowToolTip::CsvRowToolTip(QTableWidget* table, std::function<QString(int)> fullText)
    : QObject(table), m_table(table), m_fullText(std::move(fullText))
{
    table->setToolTip(QStringLiteral(""));
    table->installEventFilter(this);
    // Pointer and tooltip events over the cells arrive at the viewport, while key presses arrive
    // at the table, so both are filtered.
    table->viewport()->installEventFilter(this);
    // Without tracking, Qt reports moves only while a button is held, and a plain move would not
    // close the tip.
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

void CsvRowToolTip::closeLater()
{
    if (m_tip)
        m_tip->deleteLater();
    // Forgetting the tip at once lets a new one open before the old one is deleted, and keeps
    // close() from touching it.
    m_tip = nullptr;
}

bool CsvRowToolTip::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseMove:
        close();
        // The event is passed on, so closing a tip does not cost the table its key or move.
        return false;
    case QEvent::ToolTip: {
        if (watched != m_table->viewport())
            return true;
        // The position is relative to the viewport, which is what itemAt expects. Empty space has
        // no item and opens no tip.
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
    // Only null suppresses the tip; an empty text still opens one.
    if (text.isNull())
        return;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* tip = new QWidget(m_table->window(), Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    tip->setObjectName(QStringLiteral("csvRowToolTip"));
    // The table keeps the keyboard focus, so the next key still reaches its filter and closes the
    // tip.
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
    new CsvRowToolTipLabelListener(this, m_table, row, label);
    layout->addWidget(label);
    tip->adjustSize();
    // Column 0 anchors the tip at the row's start, whichever cell the pointer is on. The cell's
    // rectangle is in viewport coordinates and must be mapped to the screen for a top-level
    // window.
    const QRect cell = m_table->visualRect(m_table->model()->index(row, 0));
    tip->move(m_table->viewport()->mapToGlobal(cell.topLeft()));
    m_tip = tip;
    tip->show();
}
