/*
 * Runs the dialog's validateInput inside ListenerBase::guard on every modifyText call.
 */
#include "FieldInputDialogListener.h"

#include "FieldInputDialog.h"
#include "viewutils/ListenerBase.h"

void FieldInputDialogListener::modifyText()
{
    ListenerBase::guard([this] { m_dialog->validateInput(); });
}
