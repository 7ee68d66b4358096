#include "StartupPageOpeners.h"

#include "addressparser/view/FirstStepsDialogTray.h"
#include "addressparser/view/VideosTray.h"
#include "addressparser/view/WelcomeDialog.h"

void StartupPageOpener::run(AddressParser& view)
{
    view.toggleStartupTray(m_pageId);
}

WelcomeDialogRunnable::WelcomeDialogRunnable(AddressParser* view) : StartupPageOpener(view, WelcomeDialog::ID) {}

FirstStepsTrayStarter::FirstStepsTrayStarter(AddressParser* view) : StartupPageOpener(view, FirstStepsDialogTray::ID) {}

ShowVideosAction::ShowVideosAction(AddressParser* view) : StartupPageOpener(view, VideosTray::ID) {}
