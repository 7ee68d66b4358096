// The browser window of WebPageFetcher lives with the widgets, so that the
// platform layer stays free of them.
#include "platform/WebPageFetcher.h"

#include "util/AssertUtil.h"

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

QWidget* WebPageFetcher::showInBrowserShell(const QString& url, QWidget* widget)
{
    AssertUtil::isNotNull(url, QStringLiteral("url"));
    auto* shell = new QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                           | Qt::WindowMinMaxButtonsHint);
    shell->setAttribute(Qt::WA_DeleteOnClose);
    shell->setObjectName(QStringLiteral("browserShell"));
    if (widget != nullptr && widget->screen() != nullptr)
        shell->setScreen(widget->screen());
    shell->setGeometry(0, 0, 600, 400);
    auto* browser = new QTextBrowser(shell);
    browser->setGeometry(0, 0, 600, 600);
    browser->setSource(QUrl::fromUserInput(url));
    shell->show();
    return shell;
}
