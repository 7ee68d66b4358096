// Every preference page, the integration wizard's pages and the program's
// dialogs as a new user meets them: on a common desktop (1280 x 800) and on
// a small screen (700 x 700), in the language of the process
// (KARVEX_TEST_LANGUAGE, "de" when unset). Nothing may be cut, squashed or
// lie outside its window, and no window may be larger than the screen.
#include "ShellTestSupport.h"
#include "TestSupport.h"
#include "WindowFit.h"

#include "addressparser/AddressParser.h"
#include "addressparser/LanguageSettings.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/preferences/PreferencePages.h"
#include "addressparser/ShellExportHost.h"
#include "addressparser/SideTrayArea.h"
#include "addressparser/export/ApplicationQuery.h"
#include "addressparser/preferences/PreferenceDialogOwner.h"
#include "addressparser/preferences/PreferenceNode.h"
#include "addressparser/preferences/PreferencePage.h"
#include "addressparser/preferences/PreferenceTree.h"
#include "addressparser/preferences/PreferencesDialog.h"
#include "addressparser/view/AboutAction.h"
#include "addressparser/view/AboutDialog.h"
#include "addressparser/view/ApplicationIntegrationWizardDialog.h"
#include "addressparser/view/ApplicationSelectionPage.h"
#include "addressparser/view/BrowserWindow.h"
#include "addressparser/view/ChangeLogDialog.h"
#include "addressparser/view/ModifyProxyErrorDialog.h"
#include "addressparser/view/NewVersionDialog.h"
#include "util/Messages.h"
#include "addressparser/view/ClipboardEmptyDialog.h"
#include "addressparser/view/CrashFeedbackAgent.h"
#include "addressparser/view/SendBugDialog.h"
#include "addressparser/view/WelcomeMessageDialog.h"
#include "addressparser/view/DefaultIntegrationWizard.h"
#include "addressparser/view/IntegrationWizardHost.h"
#include "addressparser/view/WizardPageBase.h"
#include "viewutils/ScreenFit.h"
#include "viewutils/TextViewerShell.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace shelltest;

namespace {

QString language()
{
    const QString value = qEnvironmentVariable("KARVEX_TEST_LANGUAGE");
    return value.isEmpty() ? QStringLiteral("de") : value;
}

struct Screen {
    const char* name;
    QRect area;
};

void PrintTo(const Screen& screen, std::ostream* os)
{
    *os << screen.name;
}

const Screen kDesktop{"1280x800", QRect(0, 0, 1280, 800)};
const Screen kSmall{"700x700", QRect(0, 0, 700, 700)};

class NoOwner : public PreferenceDialogOwner {
public:
    void refreshSettings(const QString&) override {}
};

class WizardHost : public IntegrationWizardHost {
public:
    WizardHost(PreferenceStore* store, ApplicationQuery* registry) : m_store(store), m_registry(registry) {}
    PreferenceStore* getPreferenceStore() override { return m_store; }
    ApplicationQuery* getExportRegistry() override { return m_registry; }
    bool savePreferenceStore() override { return true; }
    void refreshSettings(const QString&) override {}
    void openHelpPage(const QString&) override {}

private:
    PreferenceStore* m_store;
    ApplicationQuery* m_registry;
};

class WindowsFitTest : public ::testing::TestWithParam<Screen> {
protected:
    static void SetUpTestSuite()
    {
        // Before the first message lookup of the process.
        QLocale::setDefault(LanguageSettings::selectLocale(language(), QLocale::system()));
        // The pages, without the view commands: the integration wizard must
        // not open by itself (modal) in these tests.
        PreferencePages::registerAll();
    }
    void SetUp() override
    {
        ScreenFit::setAvailableAreaForTesting(GetParam().area);
        ScreenFit::installForAllWindows();
        m_window = openJoinedWindow(m_plugin, m_host);
    }
    void TearDown() override
    {
        closeJoinedWindow(m_window, m_host);
        ScreenFit::uninstallForAllWindows();
        ScreenFit::setAvailableAreaForTesting(QRect());
    }
    QRect screen() const { return GetParam().area; }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    void shoot(QWidget* window, const QString& name) const
    {
        const QString outDir = QStringLiteral(KARVEX_TEST_OUTPUT_DIR);
        QDir().mkpath(outDir);
        window->grab().save(outDir + QStringLiteral("/") + name + QStringLiteral("_") + QString::fromLatin1(GetParam().name) +
                            QStringLiteral("_") + language() + QStringLiteral(".png"));
    }
    ApplicationQuery* registry() const { return m_host->getExportRegistry(); }

    testsupport::ScopedWorkDir m_dir;
    FakePlugin m_plugin;
    std::unique_ptr<ShellExportHost> m_host;
    std::unique_ptr<MainWindow> m_window;
};

TEST_P(WindowsFitTest, EveryPreferencePageFitsTheDialog)
{
    NoOwner owner;
    PreferencesDialog dialog(nullptr, PreferenceTree::build(registry()), &owner);
    dialog.setPreferenceStore(&m_plugin.store());
    PreferencesDialog::setLastSelectedNode(QString());
    dialog.createWindow();
    dialog.show();
    settle();
    const QSize opened = dialog.size();
    for (PreferenceNode* node : dialog.getPreferenceManager()->preOrder()) {
        ASSERT_TRUE(dialog.showPage(node)) << node->getId().toStdString();
        settle();
        const std::string page = node->getId().toStdString();
        EXPECT_EQ(testsupport::fitReport(&dialog, screen()), "") << "page " << page;
        if (screen() == kDesktop.area) {
            // The dialog opens at the size of its largest page: no page
            // scrolls and none makes the dialog grow.
            auto* scroll = dialog.findChild<QScrollArea*>(QStringLiteral("pageScroll"));
            ASSERT_NE(scroll, nullptr);
            EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << "page " << page;
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "page " << page;
            EXPECT_EQ(dialog.size(), opened) << "page " << page;
        }
        QString name = node->getId();
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        shoot(&dialog, QStringLiteral("pref_") + name);
    }
}

TEST_P(WindowsFitTest, EveryWizardPageFitsTheWizard)
{
    WizardHost host(&m_plugin.store(), registry());
    DefaultIntegrationWizard wizard(&host);
    wizard.addPages();
    ApplicationIntegrationWizardDialog dialog(nullptr, &wizard);
    dialog.create();
    dialog.show();
    settle();
    QStringList seen;
    auto check = [&](const QString& what) {
        settle();
        seen << what;
        EXPECT_EQ(testsupport::fitReport(&dialog, screen()), "") << "wizard page " << what.toStdString();
        shoot(&dialog, QStringLiteral("wizard_") + what);
    };
    check(QStringLiteral("intro"));
    auto* selection = dynamic_cast<ApplicationSelectionPage*>(wizard.getPages().value(1));
    ASSERT_NE(selection, nullptr);
    dialog.showPage(selection);
    check(QStringLiteral("selection"));
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("applicationCombo"));
    ASSERT_NE(combo, nullptr);
    ASSERT_GE(combo->count(), 2);
    for (int i = 0; i < combo->count(); ++i) {
        dialog.showPage(selection);
        combo->setCurrentIndex(i);
        WizardPageBase* settings = selection->getNextPage();
        ASSERT_NE(settings, nullptr);
        dialog.showPage(settings);
        check(QStringLiteral("settings_") + combo->itemText(i));
        WizardPageBase* finish = settings->getNextPage();
        ASSERT_NE(finish, nullptr);
        dialog.showPage(finish);
        check(QStringLiteral("finish_") + combo->itemText(i));
    }
}

TEST_P(WindowsFitTest, TheSmallDialogsShowTheirWholeText)
{
    {
        ClipboardEmptyDialog dialog(nullptr, [](const QString&) {});
        dialog.create();
        dialog.show();
        settle();
        EXPECT_EQ(testsupport::fitReport(&dialog, screen()), "") << "clipboard-empty dialog";
        shoot(&dialog, QStringLiteral("clipboard_empty"));
    }
    {
        AboutDialog dialog(nullptr, AboutAction::aboutInfo(QStringLiteral("Karvelo LiteLine"), QStringLiteral("2.4.5"),
                                                           m_plugin.store()));
        dialog.show();
        settle();
        EXPECT_EQ(testsupport::fitReport(&dialog, screen()), "") << "About";
        shoot(&dialog, QStringLiteral("about"));
    }
    {
        ModifyProxyErrorDialog dialog(nullptr, m_window.get(),
                                      AddressParserMessages::getString(QStringLiteral("SendBugDialog_Error")),
                                      AddressParserMessages::getString(QStringLiteral("SendBugDialog_Error_connecting_Bug_Server")),
                                      AddressParserMessages::getString(QStringLiteral(
                                          "SendBugDialog_Cannot_connect_Bug_Server_May_be_you_have_to_check_your_proxy_settings_in_preference")));
        dialog.show();
        settle();
        EXPECT_EQ(testsupport::fitReport(&dialog, screen()), "") << "proxy error";
        shoot(&dialog, QStringLiteral("proxy_error"));
    }
    {
        NewVersionDialog dialog(nullptr, AddressParserMessages::getString(QStringLiteral("Version_Check")),
                                QStringLiteral("Karvelo LiteLine 2.4.6"), QStringLiteral("http://site.example/history.htm"));
        dialog.show();
        settle();
        EXPECT_EQ(testsupport::fitReport(&dialog, screen()), "") << "new version";
        shoot(&dialog, QStringLiteral("new_version"));
    }
    {
        BrowserWindow demo(nullptr);
        demo.open(QStringLiteral("/doc/example/outlook_movie.html"), AddressParserMessages::getString(QStringLiteral("AddressParser_Demo_Karvelo")));
        settle();
        ASSERT_NE(demo.getShell(), nullptr);
        EXPECT_EQ(testsupport::fitReport(demo.getShell(), screen()), "") << "demo page";
        shoot(demo.getShell(), QStringLiteral("demo"));
        demo.getShell()->close();
    }
    {
        TextViewerShell viewer;
        viewer.setTitle(QStringLiteral("VCard"));
        viewer.open();
        viewer.setText(QStringLiteral("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Meier;Hans;;Herr\r\nEND:VCARD\r\n"));
        settle();
        ASSERT_NE(viewer.getShell(), nullptr);
        EXPECT_EQ(testsupport::fitReport(viewer.getShell(), screen()), "") << "card window";
        shoot(viewer.getShell(), QStringLiteral("card_window"));
        viewer.getShell()->close();
    }
}

TEST_P(WindowsFitTest, TheFeedbackWindowsShowTheirWholeContent)
{
    const auto check = [&](QWidget* window, const char* name) {
        ASSERT_NE(window, nullptr) << name;
        settle();
        EXPECT_EQ(testsupport::fitReport(window, screen()), "") << name;
        shoot(window, QString::fromLatin1(name));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    SendBugDialog::open(QStringLiteral("Karvelo LiteLine_2.4.5_20100317-1936"), QString(""), QStringLiteral("data"),
                        m_window.get());
    check(SendBugDialog::instance() ? SendBugDialog::instance()->getWindow() : nullptr, "support_request");
    CrashFeedbackAgent::open(QStringLiteral("Karvelo LiteLine"), QStringLiteral("trace"), m_window.get());
    check(CrashFeedbackAgent::instance() ? CrashFeedbackAgent::instance()->getWindow() : nullptr, "crash_feedback");
    ChangeLogDialog::show(&m_plugin.store());
    check(ChangeLogDialog::instance() ? ChangeLogDialog::instance()->getWindow() : nullptr, "change_log");
    WelcomeMessageDialog::show(&m_plugin, nullptr);
    check(WelcomeMessageDialog::instance(), "welcome");
}

TEST_P(WindowsFitTest, TheMainWindowFitsWithItsStartPages)
{
    // A new user: the start-up pages have not been seen yet.
    m_window.reset();
    closeJoinedWindow(m_window, m_host);
    for (const QString& prefix : {WelcomeDialog::SHOWN_PREFIX, FirstStepsDialogTray::SHOWN_PREFIX, VideosTray::SHOWN_PREFIX})
        m_plugin.store().setValue(StartupTrayPage::shownKey(prefix), false);
    m_window = openJoinedWindow(m_plugin, m_host);
    m_window->show();
    settle();
    MainShell* shell = m_window->getShell();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(testsupport::fitReport(shell, screen()), "");
    shoot(shell, QStringLiteral("main_window"));
    if (screen() == kDesktop.area)
        EXPECT_FALSE(m_window->getView()->getSideTrayArea()->hasNoTray()) << "the start pages show on a desktop";
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowsFitTest, ::testing::Values(kDesktop, kSmall),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name).substr(0, 4) == "1280" ? std::string("Desktop") : std::string("SmallScreen"); });

} // namespace
