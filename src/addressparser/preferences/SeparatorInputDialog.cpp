/*
 * Starts the page's newPressed; the page itself shows the dialog.
 */
#include "SeparatorInputDialog.h"

#include "SeparatorPreferencePage.h"

void SeparatorInputDialog::handle(const SelectionEvent&)
{
    m_page->newPressed();
}
