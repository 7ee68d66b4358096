#include "SalutationAddListener.h"

#include "SalutationPreferencePage.h"

void SalutationAddListener::handle(const SelectionEvent&)
{
    m_page->newPressed();
}
