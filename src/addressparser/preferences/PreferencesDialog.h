#pragma once

#include "PreferenceDialogBase.h"

class PreferenceDialogOwner;
class PreferenceHelpButtonListener;

/// The preference dialog the program opens: the base window with the whole
/// tree expanded, a Help button in the title area and the OK processing
/// that refreshes the main view afterwards.
class PreferencesDialog : public PreferenceDialogBase {
    Q_OBJECT
public:
    PreferencesDialog(QWidget* parent, std::unique_ptr<PreferenceManager> manager, PreferenceDialogOwner* owner);
    ~PreferencesDialog() override;

    PreferenceDialogOwner* getOwner() const { return m_owner; }
    QToolButton* helpButton() const { return m_helpButton.data(); }
    /// Makes OK answerable again after a refused OK (the OK runnable's end).
    void finishOk(bool closeDialog);

protected:
    void okPressed() override;
    QWidget* createTreeAreaContents(QWidget* parent) override;
    QWidget* createTitleArea(QWidget* parent) override;

private:
    friend class PreferenceDialogOkRunnable;
    void saveAfterOk() { handleSave(); }

    PreferenceDialogOwner* m_owner;
    QPointer<QToolButton> m_helpButton;
    std::unique_ptr<PreferenceHelpButtonListener> m_helpListener;
};
