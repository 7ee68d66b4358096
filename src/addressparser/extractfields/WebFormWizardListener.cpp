/*
 * Passes a selection on to the wizard's button update, ignoring the event's details.
 */
#include "WebFormWizardListener.h"

#include "ExtractFieldsInputWizard.h"

void WebFormWizardListener::handle(const SelectionEvent& event)
{
    (void)event;
    m_wizard->updateButtons();
}
