/*
 * Wires Cancel straight to QDialog::reject but OK only to the callback, so closing the dialog on
 * OK is left to that callback.
 */
#include "WebFormDialogButtons.h"

#include "viewutils/ListenerBase.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* WebFormDialogButtons::create(QDialog* dialog, std::function<void()> ok)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    for (QAbstractButton* b : buttons->buttons()) {
        if (auto* push = qobject_cast<QPushButton*>(b)) {
            // Push buttons inside a QDialog are auto-default unless told otherwise, so both flags
            // are cleared.
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [ok] { ListenerBase::guard(ok); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
