/*
 * Passes a link activation on to the notice's owner, if there is one.
 */
#include "UserDefinedFieldsPageLink.h"

#include "ReadMetaDataDialog.h"
#include "UserDefinedFieldsLinkArea.h"

void UserDefinedFieldsPageLink::handle(const SelectionEvent&)
{
    if (m_area && m_area->getOwner())
        m_area->getOwner()->openDefinitionsPage();
}
