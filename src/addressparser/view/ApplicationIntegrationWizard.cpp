/*
 * Holds what the pages and the window of the integration wizard share: the step pages, the
 * selected target, the embedded preference page and a pointer to the dialog. open() first builds
 * the pages and then runs the dialog, an order that matters because the dialog makes its controls
 * from getPages(). Step pages and adopted pages are kept in two lists, and the wizard owns both
 * until it is destroyed.
 */
#include "ApplicationIntegrationWizard.h"

#include "ApplicationIntegrationFinishPage.h"
#include "ApplicationIntegrationWizardDialog.h"
#include "ApplicationSelectionPage.h"
#include "ApplicationSettingsPage.h"
#include "IntegrationIntroductionPage.h"
#include "IntegrationWizardHost.h"

#include "addressparser/export/ApplicationQuery.h"
#include "addressparser/export/ExportMessages.h"
#include "addressparser/preferences/PreferencePage.h"

namespace {
// One flag for the whole run, set up at first use and shared by the constructor, the query and the
// reset.
bool& created()
{
    static bool flag = false;
    return flag;
}
} // namespace

// A null application is accepted: store and registry are then null too, and addPages() treats that
// as having no targets.
ApplicationIntegrationWizard::ApplicationIntegrationWizard(IntegrationWizardHost* application, const QString& welcomeTitle,
                                                           const QString& welcomeDescription, const QString& introductionHelp,
                                                           const QString& selectionHelp, const QString& finishHelp)
    : m_application(application)
    , m_preferenceStore(application ? application->getPreferenceStore() : nullptr)
    , m_registry(application ? application->getExportRegistry() : nullptr)
    , m_welcomeTitle(welcomeTitle)
    , m_welcomeDescription(welcomeDescription)
    , m_introductionHelp(introductionHelp)
    , m_selectionHelp(selectionHelp)
    , m_finishHelp(finishHelp)
    , m_windowTitle(ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizard_Application_Integration_Wizard")))
{
    created() = true;
}

ApplicationIntegrationWizard::~ApplicationIntegrationWizard()
{
    // The embedded target page belongs to a settings page that goes now.
    m_currentPreferencePage = nullptr;
    m_extraPages.clear();
    m_pages.clear();
}

bool ApplicationIntegrationWizard::wasCreated()
{
    return created();
}

void ApplicationIntegrationWizard::resetCreatedForTesting()
{
    created() = false;
}

void ApplicationIntegrationWizard::addPages()
{
    addPage(std::make_unique<IntegrationIntroductionPage>(this, m_welcomeTitle, m_welcomeDescription));
    const QList<ApplicationDescriptor> all = m_registry ? m_registry->getAllApplications() : QList<ApplicationDescriptor>();
    // No target gives introduction and finish only; one puts its settings page between them; three
    // put a selection page there, and the settings pages follow later through adoptPage().
    if (all.size() == 1) {
        // With a single target there is no selection page to record the choice, so it is recorded
        // here.
        setSelectedApplication(all.front());
        addPage(std::make_unique<ApplicationSettingsPage>(this, m_preferenceStore));
    } else if (all.size() > 1) {
        auto selection = std::make_unique<ApplicationSelectionPage>(this, m_preferenceStore, m_registry);
        // The plain pointer is taken before the move, which empties the unique_ptr; it stays valid
        // because m_pages keeps the page.
        m_selectionPage = selection.get();
        addPage(std::move(selection));
    }
    addPage(std::make_unique<ApplicationIntegrationFinishPage>(this));
}

// The dialog is a local, so it is destroyed while the wizard still exists; its destructor walks
// the wizard's pages.
int ApplicationIntegrationWizard::open(QWidget* parentShell, ApplicationIntegrationWizard& wizard)
{
    wizard.addPages();
    ApplicationIntegrationWizardDialog dialog(parentShell, &wizard);
    return dialog.openDialog();
}

// Only a settings page can hold Finish back: it needs an embedded preference page that reports
// itself valid.
bool ApplicationIntegrationWizard::canFinish(WizardPageBase* current) const
{
    if (!current || dynamic_cast<ApplicationIntegrationFinishPage*>(current))
        return true;
    if (!dynamic_cast<ApplicationSettingsPage*>(current))
        return true;
    return m_currentPreferencePage && m_currentPreferencePage->isValid();
}

// The returned pointer survives later additions, as the vector moves the owners and not the pages
// themselves.
WizardPageBase* ApplicationIntegrationWizard::addPage(std::unique_ptr<WizardPageBase> page)
{
    m_pages.push_back(std::move(page));
    return m_pages.back().get();
}

// Adopted pages are in neither getPages() nor getPage(), so the dialog builds their controls when
// they are first shown.
WizardPageBase* ApplicationIntegrationWizard::adoptPage(std::unique_ptr<WizardPageBase> page)
{
    m_extraPages.push_back(std::move(page));
    return m_extraPages.back().get();
}

QList<WizardPageBase*> ApplicationIntegrationWizard::getPages() const
{
    QList<WizardPageBase*> out;
    for (const auto& page : m_pages)
        out.append(page.get());
    return out;
}

WizardPageBase* ApplicationIntegrationWizard::getPage(const QString& name) const
{
    for (const auto& page : m_pages) {
        if (page->getName() == name)
            return page.get();
    }
    return nullptr;
}
