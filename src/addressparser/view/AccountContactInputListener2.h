#pragma once

class TwoFieldInputDialog;

/// Checks the dialog again whenever the contact field changes.
class AccountContactInputListener2 {
public:
    explicit AccountContactInputListener2(TwoFieldInputDialog* dialog) : m_dialog(dialog) {}
    void modifyText();

private:
    TwoFieldInputDialog* m_dialog;
};
