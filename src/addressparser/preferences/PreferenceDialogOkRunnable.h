#pragma once

#include <exception>

class PreferencesDialog;

/// OK of the preference dialog: asks the made pages in tree order and closes
/// the dialog when all of them agree. A page that fails is logged and shown
/// and counts as a page that said no, so the later pages keep their edits.
class PreferenceDialogOkRunnable {
public:
    explicit PreferenceDialogOkRunnable(PreferencesDialog* dialog) : m_dialog(dialog) {}
    void run();
    void handleException(const std::exception& failure);
    bool errorOccurred() const { return m_errorOccurred; }

private:
    PreferencesDialog* m_dialog;
    bool m_errorOccurred = false;
};
