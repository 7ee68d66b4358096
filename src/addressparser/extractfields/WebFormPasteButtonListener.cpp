/*
 * Pastes through the page first, so the wizard's button update sees the new text.
 */
#include "WebFormPasteButtonListener.h"

#include "ExtractFieldsAutoInputPage.h"
#include "ExtractFieldsInputWizard.h"

void WebFormPasteButtonListener::handle(const SelectionEvent& event)
{
    (void)event;
    m_page->pasteFromClipboard();
    m_page->getWizard()->updateButtons();
}
