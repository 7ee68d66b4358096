/*
 * Opens a FieldInputDialog and, on OK, appends one row made from the entered name and the chosen
 * field, then refreshes the dialog.
 */
#include "ExtractFieldMappingListener.h"

#include "ExtractFieldsInputDialog.h"
#include "ExtractFieldsInputWizard.h"
#include "ExtractorField.h"
#include "ExtractorFieldsStore.h"
#include "FieldInputDialog.h"

#include <QTableView>

void ExtractFieldMappingListener::handle(const SelectionEvent& event)
{
    (void)event;
    QWidget* shell = m_dialog->getTable() ? m_dialog->getTable()->window() : nullptr;
    FieldInputDialog dialog(shell, m_dialog->getFieldLabels());
    if (dialog.openDialog() == FieldInputDialog::OK) {
        const QList<ExtractorField*> fields = ExtractorFieldsStore::instance().fields();
        const int index = dialog.getSelectionIndex();
        // The index counts in the store's field list, so getFieldLabels() has to give its labels
        // in that order; an index outside the list gives an unmapped row.
        ExtractorField* field = index >= 0 && index < fields.size() ? fields.at(index) : nullptr;
        m_dialog->getRows().append(
            TripleHolder(dialog.getValue(), field ? QVariant::fromValue(field) : QVariant(), QVariant()));
        m_dialog->refresh();
    }
    if (m_dialog->getWizard())
        m_dialog->getWizard()->updateButtons();
}
