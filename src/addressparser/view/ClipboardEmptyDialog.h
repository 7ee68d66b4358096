#pragma once

#include "IdDialog.h"

#include <functional>

/// Shown when a capture found no text: explains copying, and leads to the
/// hot-key page. No button is the default, so Enter leaves it open.
class ClipboardEmptyDialog : public IdDialog {
public:
    static constexpr int CONFIGURE_HOT_KEY = 1024;
    /// Opens the preference dialog at a page and returns once it is closed.
    using PreferenceOpener = std::function<void(const QString& nodeId)>;

    ClipboardEmptyDialog(QWidget* parent, PreferenceOpener openPreferences);
    void buttonPressed(int id) override;

protected:
    QWidget* createDialogArea(QWidget* parent) override;
    void createButtonsForButtonBar() override;

private:
    PreferenceOpener m_openPreferences;
};
