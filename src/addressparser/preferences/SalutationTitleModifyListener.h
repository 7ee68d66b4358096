#pragma once

class SalutationTitleInputDialog;

/// Hands every change of the title field back to its dialog.
class SalutationTitleModifyListener {
public:
    explicit SalutationTitleModifyListener(SalutationTitleInputDialog* dialog) : m_dialog(dialog) {}
    void modifyText();

private:
    SalutationTitleInputDialog* m_dialog;
};
