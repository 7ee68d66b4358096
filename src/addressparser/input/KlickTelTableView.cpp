/*
 * Shows a pasted comma list as a four-column table. The Clipboard item and the paste key pass
 * their text to the data input, and the KlickTel page, acting as that input, sends it back to
 * setText here. The rows are stored in the page, so each change to them is followed by a refresh
 * that copies them into the widget.
 */
#include "KlickTelTableView.h"

#include "ClipboardSupport.h"
#include "KlickTelInputPage.h"
#include "ListInputListeners.h"
#include "ListTableSupport.h"
#include "lists/ListTableText.h"
#include "util/Messages.h"

#include <QAction>
#include <QTableWidget>

// The case numbers follow the column order set up in createTable, so a column moved there must
// move here as well. An unknown column shows as empty.
QString KlickTelTableLabelProvider::columnText(const KlickTelViewRow& row, int column)
{
    QString value;
    switch (column) {
    case 0:
        value = row.getName();
        break;
    case 1:
        value = row.getStreet();
        break;
    case 2:
        value = row.getCity();
        break;
    case 3:
        value = row.getPhone();
        break;
    default:
        break;
    }
    return value.isNull() ? QStringLiteral("") : value;
}

KlickTelTableView::KlickTelTableView(KlickTelInputPage* page) : m_page(page) {}

QTableWidget* KlickTelTableView::createTable(DataInputTarget* dataInput, QWidget* parent)
{
    QTableWidget* table = ListTableSupport::createTable(
        parent,
        {AddressParserMessages::getString(QStringLiteral("KlickTelTable_Name")),
         AddressParserMessages::getString(QStringLiteral("KlickTelTable_Street")),
         AddressParserMessages::getString(QStringLiteral("KlickTelTable_City")),
         AddressParserMessages::getString(QStringLiteral("KlickTelTable_Tel"))},
        {150, 200, 150, 120});
    table->setObjectName(QStringLiteral("klickTelTableView"));
    table->addAction(ClipboardSupport::createClipboardItem(table, dataInput));
    ListTableSupport::addMenuItem(table, AddressParserMessages::getString(QStringLiteral("AddressParser_Clear")),
                                  QStringLiteral("clear.gif"), QStringLiteral("klickTelViewClear"),
                                  std::make_shared<KlickTelViewClearListener>(this));
    auto* separator = new QAction(table);
    separator->setSeparator(true);
    table->addAction(separator);
    ListTableSupport::addMenuItem(table, AddressParserMessages::getString(QStringLiteral("AddressParser_Help")),
                                  QStringLiteral("help.gif"), QStringLiteral("klickTelViewHelp"),
                                  std::make_shared<KlickTelViewHelpListener>());
    ClipboardSupport::addPasteKeyListener(table, dataInput);
    new KlickTelViewHoverListener(table);
    // Must be set before refresh, which fills the table through this member. The refresh then
    // shows rows the page may already hold.
    m_table = table;
    refresh();
    return table;
}

void KlickTelTableView::refresh()
{
    KlickTelViewContentProvider(m_page->getRows()).fill(m_table, &KlickTelTableLabelProvider::columnText);
}

void KlickTelTableView::clear()
{
    m_page->getRows().clear();
    refresh();
}

void KlickTelTableView::setText(const QString& text)
{
    // The refresh has to stand between loading and selecting: loadText leaves the new rows in the
    // page only, and the widget has no first row to select until they are displayed.
    loadText(text.isNull() ? QStringLiteral("") : text);
    refresh();
    ListTableSupport::selectFirstRow(m_table);
}

void KlickTelTableView::loadText(const QString& text)
{
    // Old rows go before the first line is read, so an empty text leaves an empty table. Lines
    // that viewRow cannot turn into a row are left out.
    clear();
    ListTableSupport::readLines(m_table, text, ListTableText::KLICKTEL_VIEW_LIMIT, [this](const QString& line) {
        if (auto row = ListTableText::viewRow(line))
            m_page->getRows().append(*row);
    });
}
