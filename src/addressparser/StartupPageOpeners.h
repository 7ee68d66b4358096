#pragma once

#include "MainViewActions.h"

#include <QString>

// The openers of the three start-up pages of the side tray: a task the view
// posts while it is built (for each page not yet seen) and the Help menu's
// item, which opens the page at any time.

/// Opens its page anew in the side tray, or closes it when it is open, so
/// the menu item toggles the page.
class StartupPageOpener : public ViewAction {
public:
    StartupPageOpener(AddressParser* view, const QString& pageId) : ViewAction(view), m_pageId(pageId) {}
    const QString& pageId() const { return m_pageId; }

protected:
    void run(AddressParser& view) override;

private:
    QString m_pageId;
};

/// The welcome page.
class WelcomeDialogRunnable : public StartupPageOpener {
public:
    explicit WelcomeDialogRunnable(AddressParser* view);
};
/// The first-steps page.
class FirstStepsTrayStarter : public StartupPageOpener {
public:
    explicit FirstStepsTrayStarter(AddressParser* view);
};
/// The videos page.
class ShowVideosAction : public StartupPageOpener {
public:
    explicit ShowVideosAction(AddressParser* view);
};
// The Help items open their page as the start-up tasks do.
using WelcomeMenuListener = WelcomeDialogRunnable;
using FirstStepsMenuAction = FirstStepsTrayStarter;
using VideosMenuAction = ShowVideosAction;
