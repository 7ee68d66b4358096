/*
 * Passes menu, button and selection events on to the object that does the work. The event's
 * content is ignored, and the stored pointers are used unchecked, so an owner must outlive the
 * last event its listener receives.
 */
#include "ListInputListeners.h"

#include "CharacterSeparatedValuesTable.h"
#include "CsvDataTable.h"
#include "GridTable.h"
#include "KlickTelInputPage.h"
#include "KlickTelTable.h"
#include "KlickTelTableView.h"

void KlickTelClipboardListener::handle(const SelectionEvent&)
{
    m_table->pasteFromClipboard();
}

void KlickTelTableClearListener::handle(const SelectionEvent&)
{
    m_table->clear();
}

void KlickTelViewClearListener::handle(const SelectionEvent&)
{
    m_view->clear();
}

void KlickTelViewHelpListener::handle(const SelectionEvent&)
{
    // Goes through the static opener set on GridTable, so this listener needs no owner.
    GridTable::openHelpPage(QStringLiteral("pref_data_input.htm"));
}

void KlickTelViewSelectionListener::handle(const SelectionEvent&)
{
    m_page->parseSelectedRow();
}

void CsvTableClearListener::handle(const SelectionEvent&)
{
    m_table->clear();
}

void CsvFileLoadListener::handle(const SelectionEvent&)
{
    m_page->loadFile();
}

void ResetSeparatorsListener::handle(const SelectionEvent&)
{
    m_page->resetSeparators();
}
