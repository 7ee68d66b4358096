/*
 * Passes a press of Remove on to the page's removeSelected.
 */
#include "SeparatorRemoveListener.h"

#include "SeparatorPreferencePage.h"

void SeparatorRemoveListener::handle(const SelectionEvent&)
{
    m_page->removeSelected();
}
