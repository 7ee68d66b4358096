#pragma once

class TwoFieldInputDialog;

/// Checks the dialog again whenever the account field changes.
class AccountContactInputListener1 {
public:
    explicit AccountContactInputListener1(TwoFieldInputDialog* dialog) : m_dialog(dialog) {}
    void modifyText();

private:
    TwoFieldInputDialog* m_dialog;
};
