/*
 * Passes a press of Remove on to the page's removeSelected.
 */
#include "SalutationRemoveListener.h"

#include "SalutationPreferencePage.h"

void SalutationRemoveListener::handle(const SelectionEvent&)
{
    m_page->removeSelected();
}
