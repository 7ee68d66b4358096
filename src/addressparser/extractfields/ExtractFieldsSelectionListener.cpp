/*
 * Copies the table's selection state to the Remove button, and does nothing while the button,
 * table or selection model is missing.
 */
#include "ExtractFieldsSelectionListener.h"

#include "ExtractFieldsInputDialog.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

void ExtractFieldsSelectionListener::handle(const SelectionEvent& event)
{
    (void)event;
    QTableView* table = m_dialog->getTable();
    if (m_dialog->getRemoveButton() && table && table->selectionModel())
        m_dialog->getRemoveButton()->setEnabled(table->selectionModel()->hasSelection());
}
