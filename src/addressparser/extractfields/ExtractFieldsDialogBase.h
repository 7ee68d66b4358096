#pragma once

#include <QDialog>

class PreferenceStore;

/// What the two label dialogs share: modal and resizable, built once on
/// first use, the store they write to and their help page.
class ExtractFieldsDialogBase : public QDialog {
public:
    ExtractFieldsDialogBase(QWidget* parent, PreferenceStore* store);

    PreferenceStore* getStore() const { return m_store; }
    /// Opens the data-input help page.
    void performHelp();
    /// Builds the contents once (exec does it too).
    void create();
    int exec() override;
    /// Applies the edits and writes the preference, then closes.
    virtual void okPressed() = 0;

protected:
    virtual void build() = 0;

private:
    PreferenceStore* m_store;
    bool m_created = false;
};
