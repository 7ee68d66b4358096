#pragma once

#include "viewutils/ListenerBase.h"

class PreferenceDialogBase;

/// The dialog's Help button: the help of the page shown now.
class PreferenceHelpButtonListener : public ListenerBase {
public:
    explicit PreferenceHelpButtonListener(PreferenceDialogBase* dialog) : m_dialog(dialog) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    PreferenceDialogBase* m_dialog;
};
