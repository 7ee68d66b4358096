#pragma once

#include "WizardPageBase.h"

#include "addressparser/export/ApplicationDescriptor.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class ApplicationIntegrationWizardDialog;
class ApplicationQuery;
class ApplicationSelectionPage;
class IntegrationWizardHost;
class PreferencePage;
class PreferenceStore;
class QWidget;

/// Guides the user through enabling and configuring export targets: an
/// introduction, the settings of the one target or a choice among several,
/// and a closing page. The targets' own settings pages are embedded.
class ApplicationIntegrationWizard {
public:
    ApplicationIntegrationWizard(IntegrationWizardHost* application, const QString& welcomeTitle,
                                 const QString& welcomeDescription, const QString& introductionHelp,
                                 const QString& selectionHelp, const QString& finishHelp);
    virtual ~ApplicationIntegrationWizard();

    /// Whether any wizard was made in this run.
    static bool wasCreated();
    /// Tests only: as at the start of a run, no wizard made yet.
    static void resetCreatedForTesting();
    /// Builds the pages, then runs the wizard's dialog modally; the return code.
    static int open(QWidget* parentShell, ApplicationIntegrationWizard& wizard);
    /// The pages for the registry's targets (introduction, settings or
    /// selection, finish).
    void addPages();

    virtual bool performFinish() { return true; }
    virtual bool needsProgressMonitor() const { return true; }
    /// From the page shown now (null: none).
    virtual bool canFinish(WizardPageBase* current) const;

    /// Takes a page of the step list.
    WizardPageBase* addPage(std::unique_ptr<WizardPageBase> page);
    /// Keeps a page that is shown but is not a step (settings of a chosen target).
    WizardPageBase* adoptPage(std::unique_ptr<WizardPageBase> page);
    QList<WizardPageBase*> getPages() const;
    WizardPageBase* getPage(const QString& name) const;

    std::optional<ApplicationDescriptor> getSelectedApplication() const { return m_selectedApplication; }
    void setSelectedApplication(const std::optional<ApplicationDescriptor>& d) { m_selectedApplication = d; }
    PreferencePage* getCurrentPreferencePage() const { return m_currentPreferencePage; }
    void setCurrentPreferencePage(PreferencePage* page) { m_currentPreferencePage = page; }
    ApplicationSelectionPage* getSelectionPage() const { return m_selectionPage; }

    IntegrationWizardHost* getApplication() const { return m_application; }
    PreferenceStore* getPreferenceStore() const { return m_preferenceStore; }
    ApplicationQuery* getRegistry() const { return m_registry; }
    QString getWelcomeTitle() const { return m_welcomeTitle; }
    QString getWelcomeDescription() const { return m_welcomeDescription; }
    QString getIntroductionHelp() const { return m_introductionHelp; }
    QString getSelectionHelp() const { return m_selectionHelp; }
    QString getFinishHelp() const { return m_finishHelp; }
    QString getWindowTitle() const { return m_windowTitle; }

    ApplicationIntegrationWizardDialog* getDialog() const { return m_dialog; }
    void setDialog(ApplicationIntegrationWizardDialog* dialog) { m_dialog = dialog; }

private:
    IntegrationWizardHost* m_application;
    PreferenceStore* m_preferenceStore;
    ApplicationQuery* m_registry;
    QString m_welcomeTitle;
    QString m_welcomeDescription;
    QString m_introductionHelp;
    QString m_selectionHelp;
    QString m_finishHelp;
    QString m_windowTitle;
    std::optional<ApplicationDescriptor> m_selectedApplication;
    PreferencePage* m_currentPreferencePage = nullptr;
    ApplicationSelectionPage* m_selectionPage = nullptr;
    ApplicationIntegrationWizardDialog* m_dialog = nullptr;
    std::vector<std::unique_ptr<WizardPageBase>> m_pages;
    std::vector<std::unique_ptr<WizardPageBase>> m_extraPages;
};
