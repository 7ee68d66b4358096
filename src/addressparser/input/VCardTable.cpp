/*
 * Turns vCard text into table rows and shows them. loadCards() empties the view's row list, lets a
 * worker parse the text and convert the cards into a local list, and appends the rows only after
 * the worker's run has succeeded. The view owns the row list; this class reaches it by reference
 * through getRows() and keeps no copy. Whoever changes the list has to call refresh() afterwards,
 * because the widget does not follow it by itself.
 */
#include "VCardTable.h"

#include "ClipboardSupport.h"
#include "CsvRowToolTip.h"
#include "ListTableSupport.h"
#include "VCardInputView.h"
#include "addressparser/input/vcard/VCardParser.h"
#include "addressparser/input/vcard/VCardReader.h"
#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"
#include "util/KvException.h"
#include "util/Messages.h"
#include "util/PreferenceStoreFile.h"
#include "util/ProgressMonitor.h"
#include "viewutils/ProgressRunner.h"

#include <QBuffer>
#include <QTableWidget>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("VCardTable"));
    return LOG;
}
} // namespace

// The record must not be null, since its texts are read without a check. They are taken once, so a
// later change to the record does not alter the row's columns.
VCardTableRow VCardTableRow::of(std::shared_ptr<AddressVO> record, VCardInputView* view)
{
    VCardTableRow row;
    row.column1 = record->getNameOrCompany();
    row.column2 = record->getStreet1Line();
    row.column3 = record->getCity();
    row.column4 = record->getCountry();
    // The move comes after the four reads because it leaves the parameter empty.
    row.record = std::move(record);
    row.view = view;
    return row;
}

QString VCardTableLabelProvider::columnText(const VCardTableRow& row, int column)
{
    QString text;
    switch (column) {
    case 0:
        text = row.column1;
        break;
    case 1:
        text = row.column2;
        break;
    case 2:
        text = row.column3;
        break;
    case 3:
        text = row.column4;
        break;
    default:
        break;
    }
    // A null text and an unknown column both come out as an empty, non-null string.
    return text.isNull() ? QStringLiteral("") : text;
}

VCardTable::VCardTable(VCardInputView* view) : m_view(view) {}

QTableWidget* VCardTable::createControl(DataInputTarget* dataInput, QWidget* parent)
{
    QStringList headers;
    // The message keys count from 1 to 4, while columnText() counts the same columns from 0.
    for (int i = 1; i <= 4; ++i)
        headers.append(AddressParserMessages::getString(QStringLiteral("CharacterSeparatedValuesTable_Col%1").arg(i)));
    QTableWidget* table = ListTableSupport::createTable(parent, headers, {150, 150, 150, 150});
    table->setObjectName(QStringLiteral("vCardTable"));
    table->addAction(ClipboardSupport::createClipboardItem(table, dataInput));
    ListTableSupport::addMenuItem(table, AddressParserMessages::getString(QStringLiteral("AddressParser_Clear")),
                                  QStringLiteral("clear.gif"), QStringLiteral("vCardClear"),
                                  std::make_shared<VCardTableClearListener>(this));
    ClipboardSupport::addPasteKeyListener(table, dataInput);
    // Resting on a row shows its record as the user's address formats lay it out.
    new CsvRowToolTip(table, [this](int row) {
        // The list is fetched again on each call, because a load or clear may have changed it
        // since the tooltip was created. The row number is therefore checked against the present
        // size.
        const QList<VCardTableRow>& rows = m_view->getRows();
        if (row < 0 || row >= rows.size() || !rows.at(row).record)
            return QString();
        PreferenceStore* store = PreferenceStoreFile::getPreferenceStore();
        if (!store)
            return QString();
        const QString text = rows.at(row).record->applyFormats(*store);
        return text.trimmed().isEmpty() ? QString() : text;
    });
    ClipboardSupport::addTextDropTarget(table, dataInput);
    // m_table has to be set before refresh(), which fills the widget through this member. Rows
    // already in the list show up at once.
    m_table = table;
    refresh();
    return table;
}

void VCardTable::loadCards(const QString& text)
{
    // The old rows go first, so a cancelled or failed load leaves an empty table, not the previous
    // cards.
    clear();
    // Reading and converting run on a worker under the progress window: a
    // file of many or huge cards must not freeze the window, and Cancel
    // (or the program's exit) stops between two cards.
    QList<std::shared_ptr<AddressVO>> records;
    // The worker borrows text and records by reference, so both must outlive the run. It writes
    // only to the local list; the view's rows are touched after run() has returned.
    auto read = [&text, &records](ProgressMonitor& monitor) {
        try {
            QBuffer buffer;
            buffer.setData(text.toUtf8());
            buffer.open(QIODevice::ReadOnly);
            VCardParser parser(buffer, QStringLiteral("UTF-8"));
            parser.parse();
            const QList<VCard> cards = parser.getCards();
            // The number of cards is known only after the parse, so the progress task begins here,
            // with one unit per card.
            monitor.beginTask(AddressParserMessages::getString(QStringLiteral("VCardTable_Reading_cards")), int(cards.size()));
            for (const VCard& card : cards) {
                if (monitor.isCanceled())
                    return;
                records.append(std::shared_ptr<AddressVO>(VCardReader::convertCard(&card)));
                monitor.worked(1);
            }
            if (parser.getSkippedCards() > 0)
                log()->info(QStringLiteral("%1 damaged vCards were left out").arg(parser.getSkippedCards()));
        } catch (const KvException& e) {
            log()->errorWithCause(QStringLiteral("vCard text could not be loaded"), e);
            // A failure also discards the cards converted before it: if the third of five throws,
            // no row is added, not two.
            records.clear();
        } catch (const std::exception& e) {
            log()->errorWithCause(QStringLiteral("vCard text could not be loaded"), e);
            records.clear();
        }
    };
    QWidget* shell = m_table ? m_table->window() : nullptr;
    const QString title = AddressParserMessages::getString(QStringLiteral("VCardTable_Reading_cards"));
    // When run() reports false, the records converted so far are dropped with the local list.
    if (!ProgressRunner::run(shell, title, title, true, read))
        return;
    QList<VCardTableRow>& rows = m_view->getRows();
    // This adds to the list only; the caller has to refresh() to show the rows.
    for (const auto& record : records)
        rows.append(VCardTableRow::of(record, m_view));
}

void VCardTable::refresh()
{
    VCardTableContentProvider(m_view->getRows()).fill(m_table, &VCardTableLabelProvider::columnText);
}

void VCardTable::clear()
{
    // The list has to be emptied before the refresh, which would otherwise draw the old rows
    // again.
    m_view->getRows().clear();
    refresh();
}

void VCardFileLoadListener::handle(const SelectionEvent&)
{
    m_view->loadFile(m_composite);
}
