#pragma once

#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <functional>

/// Shows a short notice at the screen's edge (the slide-in notice of the UI
/// components), with optional buttons. The message is link markup; its
/// links open in the user's browser.
class NoticePopup {
public:
    static constexpr int ERROR = 1;
    static constexpr int INFORMATION = 2;

    using Buttons = QList<QPair<QString, std::function<void()>>>;
    using Shower = std::function<void(const QString& applicationName, const QPixmap& image, int kind,
                                      const QString& title, const QString& message, const Buttons& buttons)>;

    static void show(const QString& applicationName, const QPixmap& image, int kind, const QString& title,
                     const QString& message, const Buttons& buttons);
    /// Replaces the window that shows notices (tests record them); an empty
    /// shower restores the default.
    static void setShower(Shower shower);
};
