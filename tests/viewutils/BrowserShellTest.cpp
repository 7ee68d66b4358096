/*
 * Opens a browser window on a local page, rewrites the page on disk and has the listener load it
 * again. The steps build on one another: the listener works on the window that the first half
 * opened, and the end checks what it does once that window is gone. A second test expects an
 * exception for a null address.
 */
#include "TestSupport.h"
#include "WaitUntil.h"

#include "platform/WebPageFetcher.h"
#include "util/KvException.h"
#include "viewutils/FileUrlListener.h"

#include <QApplication>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& text)
{
    // The QFile flushes and closes when it leaves scope, so the page is complete on disk before
    // the caller goes on.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

TEST(BrowserShellTest, WindowShowsThePageAndTheListenerReloadsIt)
{
    testsupport::ScopedWorkDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    writeFile(path, "<html><body>first</body></html>");
    QWidget owner;

    QPointer<QWidget> shell = WebPageFetcher::showInBrowserShell(QUrl::fromLocalFile(path).toString(), &owner);
    ASSERT_NE(shell, nullptr);
    EXPECT_TRUE(shell->isWindow());
    EXPECT_TRUE(shell->isVisible());
    EXPECT_EQ(shell->geometry().size(), QSize(600, 400));
    auto* browser = shell->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->geometry(), QRect(0, 0, 600, 600));
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(path));
    EXPECT_EQ(browser->toPlainText().trimmed(), QStringLiteral("first"));

    FileUrlListener listener(shell);
    writeFile(path, "<html><body>second</body></html>");
    listener.widgetSelected(SelectionEvent{});
    // Only the file has changed, so the new text proves that it was read again.
    EXPECT_EQ(browser->toPlainText().trimmed(), QStringLiteral("second"));

    // Gone window: nothing to reload.
    shell->close();
    // The QPointer becomes null only when the window object is destroyed, which may need a turn of
    // the event loop.
    ASSERT_TRUE(testsupport::waitUntil([&]() { return shell.isNull(); }));
    EXPECT_EQ(listener.browser(), nullptr);
    listener.widgetSelected(SelectionEvent{});
}

TEST(BrowserShellTest, MissingUrlFailsTheAssertion)
{
    try {
        WebPageFetcher::showInBrowserShell(QString(), nullptr);
        ADD_FAILURE() << "no failure";
    } catch (const IllegalStateException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Assertion failed: Value of url is null."));
    }
}

} // namespace
