/*
 * Has the dialog recheck its OK button after a change.
 */
#include "SalutationTitleDialogListener.h"

#include "SalutationTitleInputDialog.h"

void SalutationTitleDialogListener::modifyText()
{
    m_dialog->validate();
}
