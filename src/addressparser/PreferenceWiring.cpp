/*
 * Hands callbacks to the shell's contribution table and to the settings pages, so that these can
 * reach the main view without knowing it. A page's OK runs its callback, which finds the
 * application through PluginHolder and passes the request on; the wizard instead gets a small host
 * object wrapped around the view. The callbacks hold no view of their own, so they stay valid
 * while views come and go.
 */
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
#include "addressparser/preferences/HotkeyPreferencePage.h"
#include "addressparser/preferences/ImportPreferencePage.h"
#include "addressparser/preferences/PreferencePages.h"
#include "addressparser/view/ApplicationIntegrationWizard.h"
#include "addressparser/view/IntegrationWizardHost.h"
#include "addressparser/view/StartApplicationIntegrationWizard.h"

#include <QPointer>
#include <QTimer>

namespace {
ApplicationQuery* exportRegistry()
{
    // Null without an installed host as well as for a host that has no registry yet, so callers
    // need one check only.
    ExportApplicationHost* host = ExportHostHolder::hasDefault() ? ExportHostHolder::getDefault() : nullptr;
    return host ? host->getExportRegistry() : nullptr;
}

// The main view as the integration wizard uses it.
class ViewWizardHost : public IntegrationWizardHost {
public:
    explicit ViewWizardHost(AddressParser& view) : m_view(&view) {}
    void refreshSettings(const QString& name) override
    {
        if (m_view)
            PreferenceWiring::refreshSettings(*m_view, name);
    }
    PreferenceStore* getPreferenceStore() override { return m_view ? m_view->getPreferenceStore() : nullptr; }
    ApplicationQuery* getExportRegistry() override { return exportRegistry(); }
    bool savePreferenceStore() override
    {
        // Answers false when the view is gone or has no application, so a save that never ran is
        // not taken for a success.
        IPlugin* application = m_view ? m_view->getApplication() : nullptr;
        return application && application->savePreferenceStore();
    }
    // The main window's help opener (it falls back to the start page).
    void openHelpPage(const QString& page) override
    {
        if (m_view && m_view->getWindow())
            m_view->getWindow()->openStartPage(page);
    }

private:
    // Turns null when the view is deleted, which is why each method that uses it asks first.
    QPointer<AddressParser> m_view;
};
} // namespace

void PreferenceWiring::install()
{
    PreferencePages::registerAll();
    ShellContributions& c = ShellContributions::instance();
    c.viewCommands.insert(QStringLiteral("integrationWizard"), [](AddressParser& view) { openIntegrationWizard(view); });
    c.integrationWizardCreated = &ApplicationIntegrationWizard::wasCreated;
    // Without the application (a view or page tested alone) there is no main
    // view to refresh; the dialog's own refresh after OK still runs.
    ExportPreferencePage::setSettingsRefresh([]() {
        // getDefault throws on an empty slot, so isSet must be asked first.
        if (PluginHolder::isSet())
            PluginHolder::getDefault()->refreshUserDefinedFields();
    });
    HotkeyPreferencePage::setHotKeyStateRefresh([]() {
        if (PluginHolder::isSet())
            PluginHolder::getDefault()->refreshHotKeyState();
    });
    ImportPreferencePage::setUserFieldAreaRefresh(&PreferenceWiring::postUserFieldAreaRefresh);
}

void PreferenceWiring::postUserFieldAreaRefresh()
{
    // Without the application (tests of pages alone) there is no view to refresh.
    if (!PluginHolder::isSet())
        return;
    auto* window = dynamic_cast<MainWindow*>(PluginHolder::getDefault()->getWindow());
    // The cast gives null before the application has made its window. The view is held weakly
    // because the posted call runs later, when it may be deleted.
    QPointer<AddressParser> view = window ? window->getView() : nullptr;
    if (!view)
        return;
    // After the dialog's OK handling, on the GUI thread.
    QTimer::singleShot(0, view, [view]() {
        if (view)
            view->refreshUserFieldArea();
    });
}

void PreferenceWiring::uninstall()
{
    ShellContributions& c = ShellContributions::instance();
    c.viewCommands.remove(QStringLiteral("integrationWizard"));
    c.integrationWizardCreated = nullptr;
    ExportPreferencePage::setSettingsRefresh(nullptr);
    HotkeyPreferencePage::setHotKeyStateRefresh(nullptr);
    ImportPreferencePage::setUserFieldAreaRefresh(nullptr);
}

void PreferenceWiring::refreshSettings(AddressParser& view, const QString& name)
{
    view.refreshFromSettings(false);
    // Only a null name ends here; an empty one that is not null still reaches the selector.
    if (name.isNull())
        return;
    if (ExportSelector* selector = ExportWiring::selectorOf(view))
        selector->fill(name);
}

bool PreferenceWiring::openIntegrationWizard(AddressParser& view)
{
    // The host lives on this stack frame, so nothing may keep its address once run returns.
    ViewWizardHost host(view);
    return StartApplicationIntegrationWizard(&host, view.getShell()).run();
}
