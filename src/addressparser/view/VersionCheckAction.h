#pragma once

#include "viewutils/ListenerBase.h"

#include <memory>

class IMainWindow;
class VersionNotices;

/// Help menu "Version_Check": asks the version server for the window's
/// product and version and answers in dialogs, also when there is nothing
/// new or the server cannot be reached. Without a window it does nothing.
class VersionCheckAction : public ListenerBase {
public:
    /// Without `notices` the outcome is shown by VersionNoticeShower.
    explicit VersionCheckAction(IMainWindow* window, std::shared_ptr<VersionNotices> notices = nullptr)
        : m_window(window), m_notices(std::move(notices))
    {
    }

    /// The check for `window`: from the menu with every outcome in dialogs,
    /// otherwise (at start-up) silent unless a newer version shows as a notice.
    static void startFor(IMainWindow& window, bool fromMenu, std::shared_ptr<VersionNotices> notices = nullptr);

protected:
    void handle(const SelectionEvent& event) override;

private:
    IMainWindow* m_window;
    std::shared_ptr<VersionNotices> m_notices;
};
