#include "ViewShellHooks.h"

#include "AddressParser.h"
#include "MainShell.h"
#include "MainWindow.h"
#include "PluginHolder.h"
#include "PreferenceWiring.h"
#include "IPlugin.h"
#include "ShellContributions.h"

#include "addressparser/input/DataInput.h"
#include "addressparser/parser/ParserWarmUp.h"
#include "addressparser/view/AboutAction.h"
#include "addressparser/view/SelectItemDialog.h"
#include "addressparser/view/ShowSendBugDialog.h"
#include "addressparser/view/SupportOpeners.h"
#include "addressparser/view/VersionCheckAction.h"
#include "addressparser/view/WebLinks.h"
#include "viewutils/SearchFileUtil.h"

#include <memory>

namespace {
IMainWindow* windowOf(AddressParser& view)
{
    return view.getWindow();
}
} // namespace

void ViewShellHooks::install()
{
    ShellContributions& c = ShellContributions::instance();
    c.viewCommands.insert(QStringLiteral("about"), [](AddressParser& view) {
        IMainWindow* window = windowOf(view);
        AboutAction::run(view.getShell(), window->getApplicationName(), window->getVersion(), *view.getPreferenceStore());
    });
    c.viewCommands.insert(QStringLiteral("versionCheck"),
                          [](AddressParser& view) { VersionCheckAction(windowOf(view)).widgetSelected({nullptr}); });
    c.viewCommands.insert(QStringLiteral("sendBug"), [](AddressParser& view) {
        SendBugMenuListener(windowOf(view), view.getDataInput()).widgetSelected({nullptr});
    });
    c.viewCommands.insert(QStringLiteral("supportRequest"), [](AddressParser& view) {
        // The request starts with what is in the input, as the menu's does.
        const DataInput* input = view.getDataInput();
        ShowSendBugDialog(windowOf(view), QString(), input ? input->getText() : QString()).run();
    });
    c.viewCommands.insert(QStringLiteral("wrongParsing"), [](AddressParser& view) {
        WrongParsingReportAction(windowOf(view), view.getDataInput()).widgetSelected({nullptr});
    });
    c.viewCommands.insert(QStringLiteral("newsletter"), [](AddressParser& view) {
        NewsletterLink(view.getPreferenceStore()).widgetSelected({nullptr});
    });
    c.startVersionCheck = [](MainWindow& window) { VersionCheckAction::startFor(window, false); };
    c.startParserWarmUp = [](PreferenceStore& store) { ParserWarmUp::start(&store); };
    SearchFileUtil::setPathChooser(&SelectItemDialog::choosePath);
    // The welcome page's and window's wizard links open the main view's wizard.
    StartIntegrationWizardLink::setOpener([](QWidget*) {
        IPlugin* application = PluginHolder::isSet() ? PluginHolder::getDefault() : nullptr;
        auto* window = application ? dynamic_cast<MainWindow*>(application->getWindow()) : nullptr;
        if (window && window->getView())
            PreferenceWiring::openIntegrationWizard(*window->getView());
    });
}
