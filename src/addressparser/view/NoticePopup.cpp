/*
 * Routes a notice either to an installed replacement function or, when none is set, to a new
 * slide-in window. The replacement lives in one static object that show() reads and setShower()
 * overwrites, so a change applies to later notices.
 */
#include "NoticePopup.h"

#include "viewutils/ListenerBase.h"
#include "viewutils/SlideyPopup.h"

namespace {
NoticePopup::Shower& shower()
{
    static NoticePopup::Shower instance;
    return instance;
}

/// The slide-in notice of the UI components; it deletes itself once gone.
void showWindow(const QString& applicationName, const QPixmap& image, int kind, const QString& title,
                const QString& message, const NoticePopup::Buttons& buttons)
{
    QList<PopupButton> popupButtons;
    for (const auto& button : buttons) {
        // Copied into the listener because the button may be pressed long after the caller's list
        // is gone.
        const auto action = button.second;
        popupButtons.append({button.first, std::make_shared<FunctionListener>([action](const SelectionEvent&) { action(); })});
    }
    // Any kind other than ERROR gets the information icon.
    new SlideyPopup(applicationName, image, kind == NoticePopup::ERROR ? SlideyPopup::ICON_ERROR : SlideyPopup::ICON_INFORMATION,
                    title, message, popupButtons);
}
} // namespace

void NoticePopup::show(const QString& applicationName, const QPixmap& image, int kind, const QString& title,
                       const QString& message, const Buttons& buttons)
{
    if (shower())
        shower()(applicationName, image, kind, title, message, buttons);
    else
        showWindow(applicationName, image, kind, title, message, buttons);
}

void NoticePopup::setShower(Shower replacement)
{
    shower() = std::move(replacement);
}
