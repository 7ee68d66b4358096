/*
 * Passes the list's current row to the dialog; -1, for no list or no row, is ignored.
 */
#include "WebFormFieldsBusyListener.h"

#include "ExtractFieldsDisplayDialog.h"

#include <QListWidget>

void WebFormFieldsBusyListener::handle(const SelectionEvent& event)
{
    (void)event;
    const int index = m_dialog->getList() ? m_dialog->getList()->currentRow() : -1;
    if (index != -1)
        m_dialog->selectField(index);
}
