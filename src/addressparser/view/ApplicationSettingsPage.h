#pragma once

#include "WizardPageBase.h"

#include <QPointer>
#include <QToolButton>
#include <memory>

class ApplicationPageContainer;
class ApplicationSettingsHelpListener;
class PreferencePage;
class PreferenceStore;

/// The settings of the target chosen in the wizard: that target's own
/// settings page, kept always enabled, with a Help button.
class ApplicationSettingsPage : public WizardPageBase {
    Q_OBJECT
public:
    ApplicationSettingsPage(ApplicationIntegrationWizard* wizard, PreferenceStore* store);
    ~ApplicationSettingsPage() override;

    /// The finish page.
    WizardPageBase* getNextPage() override;
    /// Only while the target's page is valid.
    bool canFlipToNextPage() override;
    void performHelp() override;

    PreferenceStore* getPreferenceStore() const { return m_store; }
    PreferencePage* getTargetPage() const { return m_targetPage.get(); }
    QToolButton* helpButton() const { return m_helpButton.data(); }

protected:
    void createPageContents(QWidget* parent) override;

private:
    PreferenceStore* m_store;
    std::unique_ptr<ApplicationPageContainer> m_container;
    std::unique_ptr<PreferencePage> m_targetPage;
    std::unique_ptr<ApplicationSettingsHelpListener> m_helpListener;
    QPointer<QToolButton> m_helpButton;
};
