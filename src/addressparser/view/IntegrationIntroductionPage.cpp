#include "IntegrationIntroductionPage.h"

#include "ApplicationIntegrationWizard.h"
#include "IntegrationWizardHost.h"

#include "addressparser/export/ExportMessages.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

IntegrationIntroductionPage::IntegrationIntroductionPage(ApplicationIntegrationWizard* wizard, const QString& welcomeTitle,
                                                         const QString& welcomeDescription)
    : WizardPageBase(wizard, QStringLiteral("ApplicationIntegrationWizard_Introduction"))
    , m_welcomeTitle(welcomeTitle)
    , m_welcomeDescription(welcomeDescription)
{
    setTitle(ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizard_Application_Integration_Wizard")));
    setDescription(ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizard_Introduction")));
}

void IntegrationIntroductionPage::createPageContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* layout = new QVBoxLayout(composite);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    if (!m_welcomeTitle.isNull()) {
        auto* title = new QLabel(m_welcomeTitle, composite);
        title->setObjectName(QStringLiteral("welcomeTitle"));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        layout->addWidget(title, 0, Qt::AlignTop);
    }
    if (!m_welcomeDescription.isNull()) {
        auto* description = new QLabel(m_welcomeDescription, composite);
        description->setObjectName(QStringLiteral("welcomeDescription"));
        description->setWordWrap(true);
        description->setMinimumWidth(300);
        layout->addWidget(description);
    }
    layout->addStretch(1);
    static_cast<QGridLayout*>(parent->layout())->addWidget(composite, 0, 2);
}

void IntegrationIntroductionPage::performHelp()
{
    if (IntegrationWizardHost* host = getWizard()->getApplication())
        host->openHelpPage(getWizard()->getIntroductionHelp());
}
