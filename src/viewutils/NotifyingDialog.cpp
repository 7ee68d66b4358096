#include "viewutils/NotifyingDialog.h"

#include "viewutils/ListenerBase.h"

NotifyingDialog::NotifyingDialog(QWidget* parent, SimpleDialogHelper* helper, std::function<void()> onClose)
    : SimpleDialog(parent, helper), m_onClose(std::move(onClose))
{
}

void NotifyingDialog::done(int result)
{
    // The owner's failure must not keep the dialog open.
    if (m_onClose)
        ListenerBase::guard(m_onClose);
    SimpleDialog::done(result);
}
