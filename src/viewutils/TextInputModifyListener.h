#pragma once

class TextInputDialog;

/// Checks the input of a text input dialog again after every change.
class TextInputModifyListener {
public:
    explicit TextInputModifyListener(TextInputDialog* dialog) : m_dialog(dialog) {}
    void modifyText() const;

private:
    TextInputDialog* m_dialog;
};
