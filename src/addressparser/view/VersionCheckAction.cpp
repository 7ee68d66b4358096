/*
 * Carries the menu click and other callers' requests into VersionChecker::start, with title,
 * version and store read from the window.
 */
#include "VersionCheckAction.h"

#include "VersionChecker.h"
#include "VersionNotices.h"

#include "addressparser/AppConstants.h"
#include "addressparser/IMainWindow.h"
#include "viewutils/UiHelper.h"

void VersionCheckAction::startFor(IMainWindow& window, bool fromMenu, std::shared_ptr<VersionNotices> notices)
{
    // From the menu showNotAvailable and showErrors are true and popupForm false; otherwise
    // exactly the reverse.
    VersionChecker::start(window.getPreferenceStore(), window.getApplicationName(),
                          UiHelper::getImage(AppConstants::SHELL_ICON), window.getVersion(), fromMenu, fromMenu,
                          !fromMenu, std::move(notices));
}

void VersionCheckAction::handle(const SelectionEvent&)
{
    if (m_window)
        startFor(*m_window, true, m_notices);
}
