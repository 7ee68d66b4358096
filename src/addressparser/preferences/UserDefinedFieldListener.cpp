/*
 * Has the page work out its enabled states again on each event.
 */
#include "UserDefinedFieldListener.h"

#include "UserDefinedFieldPreferencePage.h"

void UserDefinedFieldListener::handle(const SelectionEvent&)
{
    m_page->updateButtons();
}
