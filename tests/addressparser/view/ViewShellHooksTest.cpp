// The main view's commands as the dialogs join them to the shell.
#include "ShellTestSupport.h"
#include "TestSupport.h"

#include "addressparser/AddressParser.h"
#include "addressparser/LinkSettings.h"
#include "addressparser/MainWindow.h"
#include "addressparser/ViewShellHooks.h"
#include "addressparser/input/DataInput.h"
#include "addressparser/view/SendBugDialog.h"
#include "platform/Platform.h"
#include "platform/RecordingUrlOpener.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace shelltest;

namespace {

// Triggers two commands of the main view and checks where they lead: a support dialog filled from
// the data input, and a newsletter address handed to the URL opener. The hooks are installed once
// for the suite, while each test gets its own window, host and recording opener. The opener is set
// before the window is built, so addresses are recorded from the start.
class ViewShellHooksTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ViewShellHooks::install(); }
    void SetUp() override
    {
        Platform::setUrlOpener(m_opener);
        m_window = openJoinedWindow(m_plugin, m_host);
        m_window->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (SendBugDialog::instance() && SendBugDialog::instance()->getWindow())
            SendBugDialog::instance()->getWindow()->close();
        // Delivers pending deleteLater() calls now, while the window and its host still exist;
        // otherwise they would wait for a running event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        closeJoinedWindow(m_window, m_host);
        Platform::setUrlOpener(nullptr);
    }

    testsupport::ScopedWorkDir m_dir;
    FakePlugin m_plugin;
    std::unique_ptr<ShellExportHost> m_host;
    std::unique_ptr<MainWindow> m_window;
    std::shared_ptr<RecordingUrlOpener> m_opener = std::make_shared<RecordingUrlOpener>();
};

} // namespace

TEST_F(ViewShellHooksTest, SupportRequestStartsWithTheRawInput)
{
    AddressParser* view = m_window->getView();
    const QString input = QStringLiteral("Herr Max Muster\nHauptstr. 1\n12345 Musterstadt");
    view->getDataInput()->setText(input);
    view->openSupportRequest();
    SendBugDialog* dialog = SendBugDialog::instance();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getWindow(), nullptr);
    EXPECT_EQ(dialog->dataText()->toPlainText(), input);
    EXPECT_EQ(dialog->requestText()->toPlainText(), QString(""));
}

TEST_F(ViewShellHooksTest, NewsletterWithTheDefaultSitesOpensTheLocalPage)
{
    // Must be set before the trigger, because the expected page name carries the language code,
    // here _en.
    m_plugin.store().setValue(QStringLiteral("language"), QStringLiteral("en"));
    QAction* item = m_window->getShell()->findChild<QAction*>(QStringLiteral("menu_newsletter"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    // The whole list is compared, so a second opened address fails too, and %6D must arrive still
    // escaped.
    EXPECT_EQ(m_opener->addresses(),
              QStringList{LinkSettings::localPagesUrl() + QStringLiteral("/karvelo_newsletter_en.ht%6D")});
}
