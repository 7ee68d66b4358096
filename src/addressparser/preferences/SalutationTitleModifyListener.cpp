/*
 * Reports a title change to the dialog, which rechecks OK.
 */
#include "SalutationTitleModifyListener.h"

#include "SalutationTitleInputDialog.h"

void SalutationTitleModifyListener::modifyText()
{
    m_dialog->validate();
}
