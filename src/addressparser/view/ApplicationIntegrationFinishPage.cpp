/*
 * Builds the wizard's closing page, which names the target the wizard holds as selected, if there
 * is one, and tells the user how to go on or end. It keeps no state of its own: selection, next
 * page and help page come from the wizard.
 */
#include "ApplicationIntegrationFinishPage.h"

#include "ApplicationIntegrationWizard.h"
#include "ApplicationSelectionPage.h"
#include "IntegrationWizardHost.h"

#include "addressparser/export/ExportMessages.h"
#include "util/JavaString.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

ApplicationIntegrationFinishPage::ApplicationIntegrationFinishPage(ApplicationIntegrationWizard* wizard)
    : WizardPageBase(wizard, QStringLiteral("Finish"))
{
    setTitle(ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizard_Finish")));
    setDescription(ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizard_Finish_the_Application_Integration")));
}

void ApplicationIntegrationFinishPage::createPageContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* layout = new QVBoxLayout(composite);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    const std::optional<ApplicationDescriptor> selected = getWizard()->getSelectedApplication();
    // Without a selection, or with a null id, the sentence has no name to fill in and is left out.
    if (selected && !selected->getId().isNull()) {
        auto* saved = new QLabel(
            MessageFormat::format(ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizard_The_configuration_of_0_was_saved")),
                                  QStringList{selected->getId()}),
            composite);
        saved->setObjectName(QStringLiteral("savedConfiguration"));
        saved->setWordWrap(true);
        layout->addWidget(saved, 0, Qt::AlignTop);
    }
    // The stretch pushes the hint to the bottom edge while the saved notice stays on top.
    layout->addStretch(1);
    auto* more = new QLabel(
        ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizard_Pressing_next_button_you_can_configure_more_applications_or_end")),
        composite);
    more->setObjectName(QStringLiteral("configureMore"));
    // A narrow wizard wraps the text rather than cutting its words off.
    more->setWordWrap(true);
    layout->addWidget(more, 0, Qt::AlignBottom);
    // The cast is unchecked, so the parent must already carry a QGridLayout; the selection page
    // puts its contents in the same cell.
    static_cast<QGridLayout*>(parent->layout())->addWidget(composite, 0, 2);
}

// Null when the wizard made no selection page, that is with fewer than two targets; nextPressed()
// then stays on this page.
WizardPageBase* ApplicationIntegrationFinishPage::getNextPage()
{
    return getWizard()->getSelectionPage();
}

void ApplicationIntegrationFinishPage::performHelp()
{
    if (IntegrationWizardHost* host = getWizard()->getApplication())
        host->openHelpPage(getWizard()->getFinishHelp());
}
