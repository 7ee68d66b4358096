#include "NoticePopup.h"

#include "LinkOpener.h"

#include "viewutils/ListenerBase.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>
#include <QVBoxLayout>
#include <mutex>

namespace {
NoticePopup::Shower& shower()
{
    static NoticePopup::Shower instance;
    return instance;
}

/// A small non-modal window at the bottom right of the work area.
void showWindow(const QString& applicationName, const QPixmap& image, int kind, const QString& title,
                const QString& message, const NoticePopup::Buttons& buttons)
{
    Q_UNUSED(kind);
    auto* window = new QDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("noticePopup"));
    window->setWindowTitle(applicationName);
    auto* layout = new QVBoxLayout(window);
    auto* head = new QHBoxLayout();
    auto* icon = new QLabel(window);
    icon->setPixmap(image);
    head->addWidget(icon);
    auto* heading = new QLabel(QStringLiteral("<b>") + title.toHtmlEscaped() + QStringLiteral("</b>"), window);
    head->addWidget(heading, 1);
    layout->addLayout(head);
    QString html = message;
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    auto* text = new QLabel(html, window);
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    QObject::connect(text, &QLabel::linkActivated, window, [](const QString& link) { LinkOpener::open(link); });
    layout->addWidget(text);
    if (!buttons.isEmpty()) {
        auto* row = new QHBoxLayout();
        row->addStretch(1);
        for (const auto& button : buttons) {
            auto* push = new QPushButton(button.first, window);
            const auto action = button.second;
            QObject::connect(push, &QPushButton::clicked, window, [action] { ListenerBase::guard(action); });
            row->addWidget(push);
        }
        layout->addLayout(row);
    }
    window->adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.right() - window->width(), area.bottom() - window->height());
    }
    window->show();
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
