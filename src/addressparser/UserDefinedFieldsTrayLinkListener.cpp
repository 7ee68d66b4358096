#include "UserDefinedFieldsTrayLinkListener.h"

#include "UserDefinedFieldsDialogTray.h"
#include "addressparser/model/UserDefinedFieldRegistry.h"

void UserDefinedFieldsTrayLinkListener::handle(const SelectionEvent&)
{
    if (m_tray && m_tray->getTrayArea())
        m_tray->getTrayArea()->closeTray(m_tray->getId());
}
