#pragma once

class SalutationTitleInputDialog;

/// Hands every change of the salutation field back to its dialog.
class SalutationTitleDialogListener {
public:
    explicit SalutationTitleDialogListener(SalutationTitleInputDialog* dialog) : m_dialog(dialog) {}
    void modifyText();

private:
    SalutationTitleInputDialog* m_dialog;
};
