#include "ViewShellHooks.h"

#include "AddressParser.h"
#include "AppConstants.h"
#include "MainShell.h"
#include "MainWindow.h"
#include "PluginHolder.h"
#include "PreferenceWiring.h"
#include "IPlugin.h"
#include "ShellContributions.h"

#include "addressparser/view/AboutAction.h"
#include "addressparser/view/SelectItemDialog.h"
#include "addressparser/view/ShowSendBugDialog.h"
#include "addressparser/view/SupportOpeners.h"
#include "addressparser/view/VersionChecker.h"
#include "addressparser/view/WebLinks.h"
#include "viewutils/SearchFileUtil.h"
#include "viewutils/UiHelper.h"

#include <memory>

namespace {
IMainWindow* windowOf(AddressParser& view)
{
    return view.getWindow();
}

void startCheck(IMainWindow* window, bool fromMenu)
{
    VersionChecker::start(window->getPreferenceStore(), window->getApplicationName(),
                          UiHelper::getImage(AppConstants::SHELL_ICON), window->getVersion(), fromMenu, fromMenu,
                          !fromMenu);
}
} // namespace

void ViewShellHooks::install()
{
    ShellContributions& c = ShellContributions::instance();
    c.viewCommands.insert(QStringLiteral("about"), [](AddressParser& view) {
        IMainWindow* window = windowOf(view);
        AboutAction::run(view.getShell(), window->getApplicationName(), window->getVersion(), *view.getPreferenceStore());
    });
    c.viewCommands.insert(QStringLiteral("versionCheck"), [](AddressParser& view) {
        if (IMainWindow* window = windowOf(view))
            startCheck(window, true);
    });
    c.viewCommands.insert(QStringLiteral("sendBug"), [](AddressParser& view) {
        SendBugMenuListener(windowOf(view), view.getDataInput()).widgetSelected({nullptr});
    });
    c.viewCommands.insert(QStringLiteral("supportRequest"), [](AddressParser& view) {
        ShowSendBugDialog(windowOf(view), QString(""), QString("")).run();
    });
    c.viewCommands.insert(QStringLiteral("wrongParsing"), [](AddressParser& view) {
        WrongParsingReportAction(windowOf(view), view.getDataInput()).widgetSelected({nullptr});
    });
    c.viewCommands.insert(QStringLiteral("newsletter"), [](AddressParser& view) {
        NewsletterLink(view.getPreferenceStore()).widgetSelected({nullptr});
    });
    c.startVersionCheck = [](MainWindow& window) { startCheck(&window, false); };
    SearchFileUtil::setPathChooser(&SelectItemDialog::choosePath);
    // The welcome page's and window's wizard links open the main view's wizard.
    StartIntegrationWizardLink::setOpener([](QWidget*) {
        IPlugin* application = PluginHolder::isSet() ? PluginHolder::getDefault() : nullptr;
        auto* window = application ? dynamic_cast<MainWindow*>(application->getWindow()) : nullptr;
        if (window && window->getView())
            PreferenceWiring::openIntegrationWizard(*window->getView());
    });
}
