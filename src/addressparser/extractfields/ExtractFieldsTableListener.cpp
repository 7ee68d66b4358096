/*
 * Takes a row out of the dialog's list, then brings the Remove button, the table and the wizard's
 * buttons into line with it.
 */
#include "ExtractFieldsTableListener.h"

#include "ExtractFieldsInputDialog.h"
#include "ExtractFieldsInputWizard.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

void ExtractFieldsTableListener::handle(const SelectionEvent& event)
{
    (void)event;
    QTableView* table = m_dialog->getTable();
    if (table && table->selectionModel()) {
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        // The first selected row counts; -1 stands for no selection and fails the range test
        // below.
        const int row = selected.isEmpty() ? -1 : selected.first().row();
        if (row >= 0 && row < m_dialog->getRows().size())
            m_dialog->getRows().removeAt(row);
    }
    if (m_dialog->getRemoveButton())
        m_dialog->getRemoveButton()->setEnabled(false);
    m_dialog->refresh();
    // The dropped row may have been the last mapped one, in which case Finish has to go grey.
    if (m_dialog->getWizard())
        m_dialog->getWizard()->updateButtons();
}
