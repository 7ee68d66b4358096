/*
 * Lets the user pick an export target from a sorted box and lists the targets already enabled. The
 * box and m_descriptors run in parallel, so an index in one is the index in the other and both
 * must keep the same order. Next and a pick in the box both reach getNextPage(), which records the
 * choice in the wizard and gives it a new settings page to keep. The listener at the end then has
 * the dialog show that page.
 */
#include "ApplicationSelectionPage.h"

#include "ApplicationIntegrationWizard.h"
#include "ApplicationIntegrationWizardDialog.h"
#include "ApplicationSelectionListener.h"
#include "ApplicationSettingsPage.h"
#include "IntegrationWizardHost.h"

#include "addressparser/export/ApplicationQuery.h"
#include "addressparser/export/ExportMessages.h"
#include "addressparser/export/OutlookLocator.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"

#include <QFileInfo>
#include <QGridLayout>
#include <algorithm>

// finishPressed() looks this page up by its name, so the string has to be the same in both places.
ApplicationSelectionPage::ApplicationSelectionPage(ApplicationIntegrationWizard* wizard, PreferenceStore* store,
                                                   ApplicationQuery* registry)
    : WizardPageBase(wizard, QStringLiteral("ApplicationIntegrationWizard_Application_Selection"))
    , m_store(store)
    , m_registry(registry)
{
    setDescription(ExportMessages::getString(
        QStringLiteral("ApplicationIntegrationWizard_Select_the_application_you_want_to_integration_with_karvelo")));
}

// Defaulted here, where the listener's full type is known; a unique_ptr can delete only a complete
// type.
ApplicationSelectionPage::~ApplicationSelectionPage() = default;

void ApplicationSelectionPage::createPageContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* grid = new QGridLayout(composite);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    auto* intro = new QLabel(ExportMessages::getString(
                                 QStringLiteral("ApplicationIntegrationWizard_Please_select_the_applications_you_want_to_activate_or_configure")),
                             composite);
    intro->setWordWrap(true);
    intro->setMinimumWidth(400);
    QFont bold = intro->font();
    bold.setBold(true);
    intro->setFont(bold);
    grid->addWidget(intro, 0, 0, 1, 2);
    grid->addWidget(new QLabel(ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizard_Application")), composite), 1, 0);
    m_combo = new QComboBox(composite);
    m_combo->setObjectName(QStringLiteral("applicationCombo"));
    m_combo->setEditable(false);
    grid->addWidget(m_combo, 1, 1);
    grid->setColumnStretch(1, 1);

    m_descriptors = m_registry ? m_registry->getAllApplications() : QList<ApplicationDescriptor>();
    // Sorting comes before the box is filled, which keeps the indexes equal. Targets that compare
    // equal stay in the registry's order.
    std::stable_sort(m_descriptors.begin(), m_descriptors.end());
    for (const ApplicationDescriptor& d : m_descriptors)
        m_combo->addItem(d.getPrefName());
    const int count = static_cast<int>(m_descriptors.size());
    // The popup length changes only if four fifths of the count, rounded down, exceed 5: 7 entries
    // give 5 and keep the default, 8 give 6, and 10 give 8.
    if (count > 5 && static_cast<int>(count * 0.8) > 5)
        m_combo->setMaxVisibleItems(static_cast<int>(count * 0.8));
    // Replaces the first entry, which the box selects by itself, with the first target that can
    // work on this machine.
    if (count > 0)
        m_combo->setCurrentIndex(firstUsableIndex());

    grid->addWidget(new QLabel(ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizard_Already_activated_Applications")),
                               composite),
                    2, 0, 1, 2);
    m_activated = new QLabel(composite);
    m_activated->setObjectName(QStringLiteral("activatedApplications"));
    grid->addWidget(m_activated, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    updateActivatedList();

    m_listener = std::make_unique<ApplicationSelectionListener>(this);
    // activated comes only from a choice by the user, even of the entry already shown, so the
    // setCurrentIndex() call above opens no settings page.
    m_listener->attach(m_combo.data(), &QComboBox::activated);
    static_cast<QGridLayout*>(parent->layout())->addWidget(composite, 0, 2);
}

// Tells whether a target makes a good preselection; a target that fails the test still stays in
// the box.
bool ApplicationSelectionPage::canExportHere(const ApplicationDescriptor& descriptor) const
{
    if (!descriptor.isAvailable())
        return false;
    // The Outlook export hands its card to the Outlook program: without one
    // set or found, its settings page is a dead end for a new user.
    if (descriptor.getId() != QLatin1String("Outlook"))
        return true;
    const QString path =
        m_store ? JavaString::trim(m_store->getString(QStringLiteral("app.") + descriptor.getLabel() + QStringLiteral(".path")))
                : QString();
    // A stored path counts only while it names an existing file; otherwise the search below
    // decides.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        return true;
    return !OutlookLocator::findOutlookPath().isEmpty();
}

// Falls back to 0 when no target passes, so the box still has a selection. The caller makes sure
// the list is not empty.
int ApplicationSelectionPage::firstUsableIndex() const
{
    for (int i = 0; i < m_descriptors.size(); ++i) {
        if (canExportHere(m_descriptors[i]))
            return i;
    }
    return 0;
}

void ApplicationSelectionPage::updateActivatedList()
{
    // The page may be asked for its state before its contents are built.
    if (!m_activated)
        return;
    QStringList active;
    for (const ApplicationDescriptor& d : m_descriptors) {
        // A target labelled X is looked up as app.X.enabled. One whose name starts with "Word"
        // also counts as enabled through the shared key app.Word.enabled.
        const bool on = m_store
            && (m_store->getBoolean(QStringLiteral("app.") + d.getLabel() + QStringLiteral(".enabled"))
                || (d.getName().startsWith(QLatin1String("Word")) && m_store->getBoolean(QStringLiteral("app.Word.enabled"))));
        if (on)
            active << d.getPrefName();
    }
    m_activated->setText(active.join(QLatin1Char('\n')));
    m_activated->adjustSize();
}

// The query also refreshes the list of enabled targets, so a change made on a settings page shows
// up when this page is next asked.
bool ApplicationSelectionPage::isPageComplete()
{
    updateActivatedList();
    return m_combo && m_combo->currentIndex() >= 0;
}

std::optional<ApplicationDescriptor> ApplicationSelectionPage::getSelectedDescriptor() const
{
    if (!m_combo)
        return std::nullopt;
    const int index = m_combo->currentIndex();
    // The index is -1 while the box is empty.
    if (index < 0 || index >= m_descriptors.size())
        return std::nullopt;
    return m_descriptors[index];
}

// More than a getter: each call changes the wizard's selected target and adds a settings page that
// lives as long as the wizard. Picking three targets in turn leaves three adopted pages.
WizardPageBase* ApplicationSelectionPage::getNextPage()
{
    const std::optional<ApplicationDescriptor> selected = getSelectedDescriptor();
    if (!selected)
        return nullptr;
    getWizard()->setSelectedApplication(selected);
    return getWizard()->adoptPage(std::make_unique<ApplicationSettingsPage>(getWizard(), m_store));
}

void ApplicationSelectionPage::performHelp()
{
    if (IntegrationWizardHost* host = getWizard()->getApplication())
        host->openHelpPage(getWizard()->getSelectionHelp());
}

void ApplicationSelectionListener::handle(const SelectionEvent&)
{
    ApplicationIntegrationWizardDialog* dialog = m_page->getWizard()->getDialog();
    // Checked before getNextPage() is called, which would otherwise create a page that no window
    // shows.
    if (!dialog)
        return;
    // showPage() puts the selection page onto the history, so Back returns to it. Nothing has to
    // be written first, as this page holds no target settings.
    if (WizardPageBase* next = m_page->getNextPage())
        dialog->showPage(next);
}
