/*
 * Maps the dialog's own rows in place, then refreshes the dialog and, if present, the wizard's
 * buttons.
 */
#include "AutoMapFieldsListener.h"

#include "AutoMapFields.h"
#include "ExtractFieldsInputDialog.h"
#include "ExtractFieldsInputWizard.h"

void AutoMapFieldsListener::handle(const SelectionEvent& event)
{
    (void)event;
    AutoMapFields::autoMapRows(m_dialog->getRows());
    m_dialog->refresh();
    if (m_dialog->getWizard())
        m_dialog->getWizard()->updateButtons();
}
