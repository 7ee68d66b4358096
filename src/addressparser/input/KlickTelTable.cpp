/*
 * Fills the exhibitor table from a list address and shows the result. A paste or the Clipboard
 * item ends in loadExhibitors, which fetches the list as text, has loadText split it into rows and
 * then refreshes. The rows belong to the page and the table widget only displays them, so a change
 * to the rows stays invisible until refresh runs. createTable has to come first, since the other
 * methods work on the widget it stores.
 */
#include "KlickTelTable.h"

#include "ClipboardSupport.h"
#include "KlickTelTablePage.h"
#include "ListInputListeners.h"
#include "ListTableSupport.h"
#include "lists/ExhibitorLoadOperation.h"
#include "lists/ListTableText.h"
#include "util/ErrorList.h"
#include "util/Messages.h"
#include "util/Status.h"
#include "viewutils/ProgressRunner.h"

#include <QTableWidget>

KlickTelTable::KlickTelTable(KlickTelTablePage* page) : m_page(page) {}

QTableWidget* KlickTelTable::createTable(QWidget* parent)
{
    QTableWidget* table = ListTableSupport::createTable(parent, {QStringLiteral("Col1"), QStringLiteral("Col2"),
                                                                 QStringLiteral("Col3"), QStringLiteral("Col4")},
                                                        {150, 150, 150, 150});
    table->setObjectName(QStringLiteral("klickTelTable"));
    ListTableSupport::addMenuItem(table, AddressParserMessages::getString(QStringLiteral("Clipboard")),
                                  QStringLiteral("copy.gif"), QStringLiteral("clipboardItem"),
                                  std::make_shared<KlickTelClipboardListener>(this));
    ListTableSupport::addMenuItem(table, AddressParserMessages::getString(QStringLiteral("AddressParser_Clear")),
                                  QStringLiteral("clear.gif"), QStringLiteral("klickTelClear"),
                                  std::make_shared<KlickTelTableClearListener>(this));
    // The listener is given the address of m_receiver and a callback on this object, so this
    // object must exist for as long as the table delivers key events.
    new KlickTelPasteKeyListener(&m_receiver, table, [this]() { m_page->parseSelectedRow(); });
    new KlickTelTableHoverListener(table);
    m_table = table;
    refresh();
    return table;
}

KlickTelPasteKeyListener::KlickTelPasteKeyListener(DataInputTarget* listAddress, QTableWidget* table,
                                                   std::function<void()> parseSelectedRow)
    : PasteKeyListener(listAddress, table), m_parseSelectedRow(std::move(parseSelectedRow))
{
    table->installEventFilter(this);
}

bool KlickTelPasteKeyListener::eventFilter(QObject* watched, QEvent* event)
{
    // Only a Return press is handled here; other events, the paste key among them, go on to the
    // base class.
    if (!ListTableReturnKey::isReturnPress(event))
        return PasteKeyListener::eventFilter(watched, event);
    // The guard keeps an exception from the parse out of Qt's event dispatch. Returning true then
    // consumes the key, so the table does not act on it too.
    ListenerBase::guard(m_parseSelectedRow);
    return true;
}

void KlickTelTable::refresh()
{
    KlickTelTableContentProvider(m_page->getRows()).fill(m_table, &KlickTelRowLabelProvider::columnText);
}

void KlickTelTable::clear()
{
    m_page->getRows().clear();
    refresh();
}

void KlickTelTable::loadText(const QString& text)
{
    // Clearing first makes the load a replacement. It also refreshes, so the widget stands empty
    // until the caller refreshes again; lines that yield no row are skipped.
    clear();
    ListTableSupport::readLines(m_table, text, ListTableText::EXHIBITOR_TABLE_LIMIT, [this](const QString& line) {
        if (auto row = ListTableText::tableRow(line, QStringLiteral("~#~"), m_page))
            m_page->getRows().append(*row);
    });
}

void KlickTelTable::loadExhibitors(const QString& url)
{
    // A blank text becomes a null address and skips the fetch. The result then stays empty, and
    // the steps below merely clear the table.
    const QString address = ListTableText::trimToNone(url);
    QString result = QStringLiteral("");
    ErrorList errors;
    QWidget* shell = m_table ? m_table->window() : nullptr;
    bool cut = false;
    if (!address.isNull()) {
        // The operation writes into result and errors by reference, so both are declared outside
        // this block and read only after the run.
        ExhibitorLoadOperation operation(result, errors, address);
        ProgressRunner::run(shell, QStringLiteral("ErrorTitle"), QStringLiteral("ErrorMessage"), true,
                            [&operation](ProgressMonitor& monitor) { operation.run(monitor); });
        cut = operation.wasCut();
    }
    // The pages past the table's limit were not fetched: the user hears of
    // the cut as of any list cut to the table.
    if (cut)
        ListTableSupport::showCutDialog(m_table, ListTableText::EXHIBITOR_TABLE_LIMIT);
    // The order matters: rows are stored, then displayed, and only then is there a first row to
    // select.
    loadText(result);
    refresh();
    ListTableSupport::selectFirstRow(m_table);
    // Errors come last, so whatever could be loaded is already in the table when the dialog opens.
    if (errors.hasErrors()) {
        const CompositeStatus status(IStatus::ERROR, QString(), 0, errors.toString(), nullptr);
        ProgressRunner::showStatusDialog(shell, QStringLiteral("ErrorDialog"), QStringLiteral("Error while loading Exhibitors"),
                                         status);
    }
}

void KlickTelTable::pasteFromClipboard()
{
    loadExhibitors(ClipboardSupport::readClipboardText());
}
