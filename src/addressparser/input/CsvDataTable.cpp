/*
 * Fills and displays the rows that the page owns; this class keeps no copy of them. A load takes
 * the separator from the page's combo, splits the text into the page's row list, refreshes the
 * widget and then selects the first row. Changes to the row list become visible only through
 * refresh. The widget is held by a QPointer, as its Qt parent owns it.
 */
#include "CsvDataTable.h"

#include "CharacterSeparatedValuesTable.h"
#include "ClipboardSupport.h"
#include "CsvRowToolTip.h"
#include "ListInputListeners.h"
#include "ListTableSupport.h"
#include "lists/ListTableText.h"
#include "util/Messages.h"

#include <QComboBox>
#include <QTableWidget>
#include <algorithm>

CsvDataTable::CsvDataTable(CharacterSeparatedValuesTable* page) : m_page(page) {}

QTableWidget* CsvDataTable::createTable(DataInputTarget* dataInput, QWidget* parent)
{
    QStringList headers;
    for (int i = 1; i <= 4; ++i)
        headers.append(AddressParserMessages::getString(QStringLiteral("CharacterSeparatedValuesTable_Col%1").arg(i)));
    QTableWidget* table = ListTableSupport::createTable(parent, headers, {150, 150, 150, 150});
    table->setObjectName(QStringLiteral("csvDataTable"));
    table->addAction(ClipboardSupport::createClipboardItem(table, dataInput));
    ListTableSupport::addMenuItem(table, AddressParserMessages::getString(QStringLiteral("AddressParser_Clear")),
                                  QStringLiteral("clear.gif"), QStringLiteral("csvClear"),
                                  std::make_shared<CsvTableClearListener>(this));
    ClipboardSupport::addPasteKeyListener(table, dataInput);
    new CsvTableKeyListener(table, [this]() { m_page->parseSelectedRow(); });
    new CsvTableHoverListener(table);
    // The row is checked against the list at the moment the tip is asked for; a row outside it
    // yields a null string, which shows no tip.
    new CsvRowToolTip(table, [this](int row) {
        const QList<CsvTableRow>& rows = m_page->getRows();
        return row >= 0 && row < rows.size() ? rows.at(row).fullText : QString();
    });
    ClipboardSupport::addTextDropTarget(table, dataInput);
    // The pointer must be set before refresh, which fills m_table.
    m_table = table;
    refresh();
    return table;
}

QString CsvDataTable::takeSeparator()
{
    QComboBox* combo = m_page->getSeparatorCombo();
    if (!combo)
        return QStringLiteral(",");
    // Three cases follow: a chosen item is used as it is, typed text is added to the list, and an
    // empty field falls back to the first item or, without items, to a comma.
    const int selected = CharacterSeparatedValuesTable::selectedIndex(combo);
    if (selected >= 0)
        return combo->itemText(selected);
    const QString typed = combo->currentText();
    if (!typed.isEmpty()) {
        // A typed separator joins the list, which stays sorted by character
        // code; an equal entry already there is not merged with it.
        QStringList items{typed};
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        // Typing | with the default items gives comma, semicolon, <TAB>, | by character codes 44,
        // 59, 60 and 124, so the new entry is selected at index 3.
        std::sort(items.begin(), items.end());
        // Clearing also empties the edit field, which is why the text was copied to typed
        // beforehand.
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(int(items.indexOf(typed)));
        return typed;
    }
    if (combo->count() > 0) {
        combo->setCurrentIndex(0);
        return combo->itemText(0);
    }
    return QStringLiteral(",");
}

void CsvDataTable::setText(const QString& text)
{
    QString separator = takeSeparator();
    // The combo shows a readable name for the tab. It must be translated here, or its characters
    // <, T, A, B and > would each split the line.
    if (separator == QLatin1String("<TAB>"))
        separator = QStringLiteral("\t");
    loadText(separator, text);
    // The first row can be selected only after the refresh has put the new rows into the widget.
    refresh();
    ListTableSupport::selectFirstRow(m_table);
}

void CsvDataTable::loadText(const QString& separatorChars, const QString& text)
{
    // The old rows go before any line is read, so a load replaces rather than appends.
    clear();
    ListTableSupport::readLines(m_table, text, ListTableText::CSV_TABLE_LIMIT, [this, &separatorChars](const QString& line) {
        // A line that yields no row is skipped, so row numbers can differ from line numbers in the
        // text.
        if (auto row = ListTableText::tableRow(line, separatorChars, m_page))
            m_page->getRows().append(*row);
    });
}

void CsvDataTable::refresh()
{
    CsvTableContentProvider(m_page->getRows()).fill(m_table, &CsvRowLabelProvider::columnText);
}

void CsvDataTable::clear()
{
    m_page->getRows().clear();
    refresh();
}
