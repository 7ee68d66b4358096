// The proxy, hot-key, import and user address pages behind their nodes of
// the preference dialog, and the import link that opens the dialog.
#include "ShellTestSupport.h"
#include "TestSupport.h"

#include "addressparser/AddressParser.h"
#include "addressparser/ExportWiring.h"
#include "addressparser/MainWindow.h"
#include "addressparser/PreferenceWiring.h"
#include "addressparser/ShellExportHost.h"
#include "addressparser/preferences/HotkeyPreferencePage.h"
#include "addressparser/preferences/ImportLinkListener.h"
#include "addressparser/preferences/ImportPreferencePage.h"
#include "addressparser/preferences/PreferencesDialog.h"
#include "addressparser/preferences/ProxyPreferencePageImpl.h"
#include "addressparser/preferences/UserAddressPreferencePage.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace shelltest;

namespace {

// Notes the page class of each preference dialog that comes up and cancels it.
class PageRecorder {
public:
    // Polling by timer works while the dialog blocks its caller, because the dialog runs an event
    // loop of its own.
    PageRecorder()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
        m_timer.start(20);
    }
    QStringList pages;

private:
    void poll()
    {
        // The cast gives null both without a modal window and for one of another class. Such a
        // window is left open, so a test with this recorder should bring up preference dialogs
        // alone.
        auto* dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // A null page fails every cast below and is noted as "none", as is a page of a class not
        // listed here.
        const PreferencePage* page = dialog->getCurrentPage();
        QString kind = QStringLiteral("none");
        if (dynamic_cast<const ProxyPreferencePageImpl*>(page))
            kind = QStringLiteral("proxy");
        else if (dynamic_cast<const HotkeyPreferencePage*>(page))
            kind = QStringLiteral("hotkey");
        else if (dynamic_cast<const ImportPreferencePage*>(page))
            kind = QStringLiteral("import");
        else if (dynamic_cast<const UserAddressPreferencePage*>(page))
            kind = QStringLiteral("userAddress");
        // Written as node=kind, for example "IMPORT=import", which ties the node to the page it
        // showed. Without a current node the part before the sign is empty.
        pages << (dialog->getCurrentNode() ? dialog->getCurrentNode()->getId() : QString()) + QLatin1Char('=') + kind;
        // Ends the dialog, so that the call which opened it returns and the next one can follow.
        dialog->cancelButton()->click();
    }
    QTimer m_timer;
};

class SettingsPagesWiringTest : public ::testing::Test {
protected:
    // Wiring and the enabled target come before the window: the view needs the first for its
    // dialogs, and the second keeps the wizard from covering them.
    void SetUp() override
    {
        PreferenceWiring::install();
        m_plugin.store().setValue(QStringLiteral("app.VCard.enabled"), true); // no wizard at start
        m_window = openJoinedWindow(m_plugin, m_host);
        m_window->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // Closes the view while its wiring is still installed.
        closeJoinedWindow(m_window, m_host);
        PreferenceWiring::uninstall();
    }

    // Destroyed from the bottom up, so the window ends before the host, the plugin and the
    // directory it works with.
    testsupport::ScopedWorkDir m_dir;
    FakePlugin m_plugin;
    std::unique_ptr<ShellExportHost> m_host;
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(SettingsPagesWiringTest, NodesShowTheirPages)
{
    // Must be made before the first dialog opens, as each opening call blocks until the recorder
    // cancels it.
    PageRecorder recorder;
    AddressParser* view = m_window->getView();
    for (const char* node : {"proxyPreference", "hotKeyPreference", "IMPORT", "userAddressPreference"})
        view->openPreferenceDialog(QString::fromLatin1(node), nullptr);
    EXPECT_EQ(recorder.pages, (QStringList{"proxyPreference=proxy", "hotKeyPreference=hotkey", "IMPORT=import",
                                           "userAddressPreference=userAddress"}));
}

TEST_F(SettingsPagesWiringTest, DoubleClickOnTheImportLinkOpensTheImportPage)
{
    PageRecorder recorder;
    AddressParser* view = m_window->getView();
    QLabel link(QStringLiteral("Data input"));
    // The callback stands in for the main view's own and passes the node on unchanged. The view
    // belongs to the fixture's window and outlives the local label.
    new ImportLinkListener(&link, [view](const QString& node) { view->openPreferenceDialog(node, nullptr); });
    link.show();
    // The simulated double click also sends plain presses and releases. The single entry in the
    // list shows that the whole sequence opens the dialog just once.
    QTest::mouseDClick(&link, Qt::LeftButton);
    EXPECT_EQ(recorder.pages, QStringList{QStringLiteral("IMPORT=import")});
}

} // namespace
