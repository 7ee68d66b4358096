/*
 * Clears the mappings of the dialog's rows in place, then refreshes the dialog and, if present,
 * the wizard's buttons.
 */
#include "ExtractFieldsClearMappingListener.h"

#include "AutoMapFields.h"
#include "ExtractFieldsInputDialog.h"
#include "ExtractFieldsInputWizard.h"

void ExtractFieldsClearMappingListener::handle(const SelectionEvent& event)
{
    (void)event;
    AutoMapFields::clearMappings(m_dialog->getRows());
    m_dialog->refresh();
    if (m_dialog->getWizard())
        m_dialog->getWizard()->updateButtons();
}
