/*
 * Hands a click to the page, which also moves the list's selection.
 */
#include "AddressFormatLinkListener.h"

#include "AddressFormatPreferencePage.h"

void AddressFormatLinkListener::handle(const SelectionEvent&)
{
    m_page->selectElement(true, m_element);
}
