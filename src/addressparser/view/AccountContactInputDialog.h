#pragma once

#include "TwoFieldInputDialog.h"

/// Asks for the name of a new account (company), a new contact (person) or
/// both. The first field is the account, the second the contact.
class AccountContactInputDialog : public TwoFieldInputDialog {
public:
    AccountContactInputDialog(QWidget* parent, bool showAccount, bool showContact);

    QString getAccountName() const { return getFirstValue(); }
    QString getContactName() const { return getSecondValue(); }
    /// The window title for the fields shown.
    QString titleText() const;

protected:
    QString getFirstLabel() const override;
    QString getSecondLabel() const override;
};
