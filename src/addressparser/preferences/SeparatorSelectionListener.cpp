/*
 * Switches Remove by the table's selection and does nothing while the page has no such button.
 */
#include "SeparatorSelectionListener.h"

#include "SeparatorPreferencePage.h"
#include "SettingsListTable.h"

void SeparatorSelectionListener::handle(const SelectionEvent&)
{
    if (QPushButton* remove = m_page->removeButton())
        remove->setEnabled(SettingsListTable::hasSelection(m_page->getTablePart().getViewer()));
}
