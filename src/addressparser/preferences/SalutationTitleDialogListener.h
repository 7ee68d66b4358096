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

/// The same for the title field.
class SalutationTitleModifyListener {
public:
    explicit SalutationTitleModifyListener(SalutationTitleInputDialog* dialog) : m_dialog(dialog) {}
    void modifyText();

private:
    SalutationTitleInputDialog* m_dialog;
};
