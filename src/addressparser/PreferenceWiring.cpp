#include "PreferenceWiring.h"

#include "AddressParser.h"
#include "ExportWiring.h"
#include "IPlugin.h"
#include "MainShell.h"
#include "MainWindow.h"
#include "PluginHolder.h"
#include "ShellContributions.h"
#include "addressparser/export/ApplicationRegistry.h"
#include "addressparser/export/ExportApplicationHost.h"
#include "addressparser/export/ExportSelector.h"
#include "addressparser/preferences/ExportPreferencePage.h"
#include "addressparser/preferences/PreferenceDialogOwner.h"
#include "addressparser/preferences/PreferenceTree.h"
#include "addressparser/preferences/PreferencePages.h"
#include "addressparser/preferences/PreferencesDialog.h"
#include "addressparser/preferences/PreferenceHelp.h"
#include "addressparser/view/ApplicationIntegrationWizard.h"
#include "addressparser/view/IntegrationWizardHost.h"
#include "addressparser/view/StartApplicationIntegrationWizard.h"
#include "viewutils/ListenerBase.h"

#include <QPointer>
#include <QTimer>

namespace {
ApplicationQuery* exportRegistry()
{
    ExportApplicationHost* host = ExportHostHolder::hasDefault() ? ExportHostHolder::getDefault() : nullptr;
    return host ? host->getExportRegistry() : nullptr;
}

// The main view as the preference dialog and the wizard refresh it.
class ViewSettingsHost : public PreferenceDialogOwner, public IntegrationWizardHost {
public:
    explicit ViewSettingsHost(AddressParser& view) : m_view(&view) {}
    void refreshSettings(const QString& name) override
    {
        if (m_view)
            PreferenceWiring::refreshSettings(*m_view, name);
    }
    void refreshTrayState() override
    {
        if (m_view && m_view->getWindow())
            m_view->getWindow()->refreshTrayState();
    }
    PreferenceStore* getPreferenceStore() override { return m_view ? m_view->getPreferenceStore() : nullptr; }
    ApplicationQuery* getExportRegistry() override { return exportRegistry(); }
    bool savePreferenceStore() override
    {
        IPlugin* application = m_view ? m_view->getApplication() : nullptr;
        return application && application->savePreferenceStore();
    }
    void openHelpPage(const QString& page) override { PreferenceHelp::openHelpPage(page); }

private:
    QPointer<AddressParser> m_view;
};
} // namespace

void PreferenceWiring::install()
{
    PreferencePages::registerAll();
    ShellContributions& c = ShellContributions::instance();
    c.openPreferenceDialog = &PreferenceWiring::openPreferenceDialog;
    c.openIntegrationWizard = &PreferenceWiring::openIntegrationWizard;
    c.startIntegrationWizard = &PreferenceWiring::startIntegrationWizard;
    ExportPreferencePage::setSettingsRefresh([]() { PluginHolder::getDefault()->refreshUserDefinedFields(); });
}

void PreferenceWiring::uninstall()
{
    ShellContributions& c = ShellContributions::instance();
    c.openPreferenceDialog = nullptr;
    c.openIntegrationWizard = nullptr;
    c.startIntegrationWizard = nullptr;
    ExportPreferencePage::setSettingsRefresh(nullptr);
}

void PreferenceWiring::refreshSettings(AddressParser& view, const QString& name)
{
    view.refreshFromSettings(false);
    if (name.isNull())
        return;
    if (ExportSelector* selector = ExportWiring::selectorOf(view))
        selector->fill(name);
}

void PreferenceWiring::openPreferenceDialog(AddressParser& view, const QString& nodeId)
{
    ViewSettingsHost owner(view);
    PreferencesDialog dialog(view.getShell(), PreferenceTree::build(exportRegistry()), &owner);
    dialog.setPreferenceStore(view.getPreferenceStore());
    if (!nodeId.isNull())
        PreferenceDialogBase::setLastSelectedNode(nodeId);
    dialog.openModal();
    view.updateParserLabel();
}

bool PreferenceWiring::openIntegrationWizard(AddressParser& view)
{
    ViewSettingsHost host(view);
    return StartApplicationIntegrationWizard(&host, view.getShell()).run();
}

void PreferenceWiring::startIntegrationWizard(AddressParser& view)
{
    ApplicationQuery* registry = exportRegistry();
    PreferenceStore* store = view.getPreferenceStore();
    if (ApplicationIntegrationWizard::wasCreated() || !registry || !store
        || EnabledApplicationsCheck::anyEnabled(*registry, *store))
        return;
    QPointer<AddressParser> target(&view);
    QTimer::singleShot(0, &view, [target]() {
        ListenerBase::guard([target]() {
            // A wizard opened by hand in the meantime makes this one needless.
            if (target && !ApplicationIntegrationWizard::wasCreated())
                openIntegrationWizard(*target);
        });
    });
}
