#include "ApplicationSettingsPage.h"

#include "ApplicationIntegrationWizard.h"
#include "ApplicationIntegrationWizardDialog.h"
#include "ApplicationPageContainer.h"
#include "ApplicationSettingsHelpListener.h"

#include "addressparser/export/ExportMessages.h"
#include "addressparser/preferences/AlwaysEnabledPage.h"
#include "addressparser/preferences/PreferencePage.h"
#include "addressparser/preferences/PreferencePageFactory.h"
#include "util/AppLogger.h"
#include "viewutils/UiHelper.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ApplicationSettingsPage"));
    return LOG;
}
} // namespace

ApplicationSettingsPage::ApplicationSettingsPage(ApplicationIntegrationWizard* wizard, PreferenceStore* store)
    : WizardPageBase(wizard, QStringLiteral("ApplicationIntegrationWizard_Application")), m_store(store)
{
}

ApplicationSettingsPage::~ApplicationSettingsPage()
{
    if (getWizard()->getCurrentPreferencePage() == m_targetPage.get())
        getWizard()->setCurrentPreferencePage(nullptr);
    m_targetPage.reset();
}

void ApplicationSettingsPage::createPageContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    composite->setObjectName(QStringLiteral("applicationSettings"));
    auto* layout = new QVBoxLayout(composite);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    static_cast<QGridLayout*>(parent->layout())->addWidget(composite, 0, 2);

    const std::optional<ApplicationDescriptor> d = getWizard()->getSelectedApplication();
    if (!d) {
        setErrorMessage(ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizard_No_application_selected")));
        return;
    }
    setTitle(d->getPrefName());
    setDescription(ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizard_Please_configure_the_settings_of_the_application")));

    std::unique_ptr<PreferencePage> target = PreferencePageFactory::create(d->getPrefClass());
    auto* alwaysEnabled = dynamic_cast<AlwaysEnabledPage*>(target.get());
    if (!target || !alwaysEnabled) {
        // Without a page of its own the target cannot be set up here: the
        // wizard offers neither Next nor Finish on this page.
        log()->error(QStringLiteral("No settings page for the target ") + d->getId() + QStringLiteral(": ") + d->getPrefClass());
        return;
    }
    alwaysEnabled->setAlwaysEnabled();
    m_container = std::make_unique<ApplicationPageContainer>(this);
    target->setContainer(m_container.get());

    auto* bar = new QHBoxLayout();
    bar->addStretch(1);
    m_helpButton = new QToolButton(composite);
    m_helpButton->setObjectName(QStringLiteral("settingsHelp"));
    m_helpButton->setAutoRaise(true);
    m_helpButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_helpButton->setIcon(QIcon(UiHelper::getImage(QStringLiteral("help.gif"))));
    const QString help = ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizard_Help"));
    m_helpButton->setText(help);
    m_helpButton->setToolTip(help);
    bar->addWidget(m_helpButton);
    layout->addLayout(bar);
    m_helpListener = std::make_unique<ApplicationSettingsHelpListener>(this);
    m_helpListener->attach(m_helpButton.data(), &QToolButton::clicked);

    m_targetPage = std::move(target);
    m_targetPage->createControl(composite);
    layout->addWidget(m_targetPage->getControl(), 1);
    getWizard()->setCurrentPreferencePage(m_targetPage.get());
}

WizardPageBase* ApplicationSettingsPage::getNextPage()
{
    return getWizard()->getPage(QStringLiteral("Finish"));
}

bool ApplicationSettingsPage::canFlipToNextPage()
{
    return m_targetPage && m_targetPage->isValid();
}

void ApplicationSettingsPage::performHelp()
{
    if (m_targetPage)
        m_targetPage->performHelp();
}

PreferenceStore* ApplicationPageContainer::getPreferenceStore()
{
    return m_page->getPreferenceStore();
}

void ApplicationPageContainer::updateButtons()
{
    if (ApplicationIntegrationWizardDialog* dialog = m_page->getWizard()->getDialog())
        dialog->updateButtons();
}

void ApplicationPageContainer::updateTitle()
{
    if (ApplicationIntegrationWizardDialog* dialog = m_page->getWizard()->getDialog())
        dialog->updateTitleBar();
}

void ApplicationPageContainer::updateMessage()
{
    PreferencePage* target = m_page->getTargetPage();
    if (!target)
        return;
    m_page->setErrorMessage(target->getErrorMessage());
    if (target->getErrorMessage().isNull())
        m_page->setMessage(target->getMessage());
}

void ApplicationSettingsHelpListener::handle(const SelectionEvent&)
{
    m_page->performHelp();
}
