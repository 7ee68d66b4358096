// The start-up pages, the welcome window, the links, About, the change log
// and the clipboard-empty dialog, once per interface language
// (KARVEX_TEST_LANGUAGE, "de" when unset): the message bundles keep the
// language of their first lookup.
#include "addressparser/IPlugin.h"
#include "addressparser/LanguageSettings.h"
#include "addressparser/LinkSettings.h"
#include "addressparser/SideTrayArea.h"
#include "addressparser/view/AboutAction.h"
#include "addressparser/view/AboutDialog.h"
#include "addressparser/view/BrowserWindow.h"
#include "addressparser/view/ChangeLogDialog.h"
#include "addressparser/view/ClipboardEmptyDialog.h"
#include "addressparser/view/FeedbackSites.h"
#include "addressparser/view/FirstStepsDialogTray.h"
#include "addressparser/view/HelpPageNotice.h"
#include "addressparser/view/ModifyProxyErrorDialog.h"
#include "addressparser/view/VideosTray.h"
#include "addressparser/view/WebLinks.h"
#include "addressparser/view/WelcomeDialog.h"
#include "addressparser/view/WelcomeMessageDialog.h"

#include "platform/Platform.h"
#include "platform/RecordingUrlOpener.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/UiHelper.h"

#include <QAction>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// The variable is read again on each call. Unset and set-but-empty both give "de", since isEmpty()
// holds for a null string as well.
QString language()
{
    const QString value = qEnvironmentVariable("KARVEX_TEST_LANGUAGE");
    return value.isEmpty() ? QStringLiteral("de") : value;
}

// Only the exact value "de" counts as German. Another code, "de_DE" included, makes the
// expectations below take their English branch.
bool german()
{
    return language() == QLatin1String("de");
}

// The least a page or dialog needs from its plugin. The store is the one piece of state; saving
// reports success without writing, so what a test stores is gone with the fixture, and there is no
// main window to hand out.
class StorePlugin : public IPlugin {
public:
    ImageRegistry& getImageRegistry() override { return UiHelper::getImageRegistry(); }
    void refreshHotKeyState() override {}
    void refreshUserDefinedFields() override {}
    // The address of a member: it stays valid only as long as the plugin itself, so whatever keeps
    // it has to go first.
    PreferenceStore* getPreferenceStore() override { return &store; }
    bool savePreferenceStore() override { return true; }
    void refreshUserDefinedFields(bool) override {}
    IMainWindow* getWindow() override { return nullptr; }
    PreferenceStore store;
};

// gtest builds a new fixture for each test, so store, recorder, shell and tray start fresh.
// Dialogs reached through a static instance() and the change log's resource path are not part of
// it; tests that touch them close or restore them themselves.
class PagesAndLinksTest : public ::testing::Test {
protected:
    // Done once for the suite, before a first message lookup can fix the language of the bundles.
    // A switch in SetUp or inside a test could come too late for them.
    static void SetUpTestSuite() { QLocale::setDefault(LanguageSettings::selectLocale(language(), QLocale::system())); }
    void SetUp() override
    {
        // The default locale serves the messages, while addresses such as the About agreement take
        // their language from this store value. The store is new in each test, so both have to be
        // brought into step again here.
        m_plugin.store.setValue(QStringLiteral("language"), language());
        m_plugin.store.setValue(LinkSettings::WEB_SITE_KEY, QStringLiteral("http://site.example"));
        // The fixture and Platform share one recorder: a clicked link is written down instead of
        // starting a browser, and the test reads the addresses back through its own pointer.
        m_opener = std::make_shared<RecordingUrlOpener>();
        Platform::setUrlOpener(m_opener);
        // The shell takes ownership of the layout, and it has one before the tray area is built on
        // it.
        m_shell.setLayout(new QGridLayout());
        m_tray = std::make_unique<SideTrayArea>(&m_shell);
    }
    // The opener belongs to the whole process, not to the fixture. Without this the recorder of a
    // finished test would stay registered.
    void TearDown() override { Platform::setUrlOpener(nullptr); }

    QStringList openedUrls() const
    {
        return m_opener->addresses();
    }

    // Members are destroyed in reverse order: the tray goes before the shell it points to, and
    // both go before the plugin whose store the pages were given. Keep that order when adding
    // members.
    StorePlugin m_plugin;
    std::shared_ptr<RecordingUrlOpener> m_opener;
    QWidget m_shell;
    std::unique_ptr<SideTrayArea> m_tray;
};

} // namespace

TEST_F(PagesAndLinksTest, PagesAreShownOncePerVersionAndCloseFromTheirTool)
{
    // The key holds product and version, so a page seen under 2.4.5 counts as unseen under another
    // version. The welcome page's tool tip is "Close" in both languages, while the other two
    // follow the interface language.
    const struct {
        std::shared_ptr<StartupTrayPage> page;
        QString key;
        QString toolTip;
    } pages[] = {
        {std::make_shared<WelcomeDialog>(m_tray.get(), &m_plugin), "WELCOME_DIALOG_KVO_SL_FREE_2.4.5", "Close"},
        {std::make_shared<FirstStepsDialogTray>(m_tray.get(), &m_plugin), "FIRST_STEPS_KVO_SL_FREE_2.4.5",
         german() ? "Schliessen" : "Close"},
        {std::make_shared<VideosTray>(m_tray.get(), &m_plugin), "VIDEOS_KVO_SL_FREE_2.4.5",
         german() ? "Schliessen" : "Close"},
    };
    // Asked after the three pages are built but before one is opened: constructing a page must not
    // count as showing it. Opening it is what sets its key.
    EXPECT_TRUE(WelcomeDialog::showAtStart(&m_plugin));
    EXPECT_TRUE(FirstStepsDialogTray::showAtStart(&m_plugin));
    EXPECT_TRUE(VideosTray::showAtStart(&m_plugin));
    for (const auto& entry : pages) {
        m_tray->openTray(entry.page);
        EXPECT_TRUE(m_plugin.store.getBoolean(entry.key)) << entry.key.toStdString();
        EXPECT_TRUE(m_tray->isTrayOpen(entry.page->getId()));
        // The page's widget carries the page id as object name, so the close action is looked up
        // inside that widget and not in the shell, where another page could have one of the same
        // name.
        auto* close = m_shell.findChild<QWidget*>(entry.page->getId())->findChild<QAction*>(QStringLiteral("closePage"));
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->toolTip(), entry.toolTip);
        close->trigger();
        EXPECT_FALSE(m_tray->isTrayOpen(entry.page->getId()));
    }
    // The pages are closed by now, yet the answer stays no: the stored key decides, not whether
    // the tray is open.
    EXPECT_FALSE(WelcomeDialog::showAtStart(&m_plugin));
    EXPECT_FALSE(FirstStepsDialogTray::showAtStart(&m_plugin));
    EXPECT_FALSE(VideosTray::showAtStart(&m_plugin));
    // The shell has no parent, so window() gives the shell itself.
    EXPECT_EQ(pages[0].page->getHostControl(), m_shell.window());
    for (const char* picture : {"firstSteps/1_image.gif", "firstSteps/2_image.gif", "firstSteps/3_image.gif"})
        EXPECT_EQ(UiHelper::getImage(QString::fromLatin1(picture)).size(), QSize(150, 60)) << picture;
}

// The same page is tried with two kinds of site. Under an http: address it offers a link label;
// under a file: address it loads the page into a text browser.
TEST_F(PagesAndLinksTest, VideoPageFollowsTheLanguageAndShowsALocalPage)
{
    EXPECT_EQ(VideosTray::pageAddress(m_plugin.store),
              german() ? QStringLiteral("http://site.example/karvelo_video_tray_kvo_sl_free.htm")
                       : QStringLiteral("http://site.example/karvelo_video_tray_kvo_sl_free_en.htm"));
    m_tray->openTray(std::make_shared<VideosTray>(m_tray.get(), &m_plugin));
    EXPECT_NE(m_shell.findChild<QLabel*>(QStringLiteral("videoLink")), nullptr);
    // The first page is closed before the second, of the same class, is opened for the new site.
    m_tray->closeAllTrays();

    // The folder comes from the build as a string literal. It goes through QUrl because the site
    // setting holds an address, not a bare path.
    const QString folder = QStringLiteral(KARVEX_PAGES_DIR);
    m_plugin.store.setValue(LinkSettings::WEB_SITE_KEY, QUrl::fromLocalFile(folder).toString());
    m_tray->openTray(std::make_shared<VideosTray>(m_tray.get(), &m_plugin));
    auto* browser = m_shell.findChild<QTextBrowser*>(QStringLiteral("videoBrowser"));
    ASSERT_NE(browser, nullptr);
    // The German ending cannot pass for the English page by accident: "kvo_sl_free_en.htm" does
    // not end in "kvo_sl_free.htm". The heading checked next shows that the content was really
    // loaded.
    EXPECT_TRUE(browser->source().toLocalFile().endsWith(german() ? "kvo_sl_free.htm" : "kvo_sl_free_en.htm"));
    EXPECT_TRUE(browser->toPlainText().contains(german() ? QStringLiteral("Videos zu Karvelo")
                                                         : QStringLiteral("Karvelo videos")));
}

// The rule shows in the expected list: an address ending in .htm or .html has its last letter
// written as its hex code, so "page.html" becomes "page.htm%6C" (l is 0x6C) and ".htm" becomes
// ".ht%6D" (m is 0x6D). The mail address and the one ending in a query stay as they are.
TEST_F(PagesAndLinksTest, LinksOpenTheirAddressesByTheOneRule)
{
    // Turns up as app=KVO_SL_FREE in the newsletter address below.
    m_plugin.store.setValue(QStringLiteral("_ID_"), QStringLiteral("KVO_SL_FREE"));
    PreferenceStore* store = &m_plugin.store;
    // The handlers are called directly with an empty event, so no widget has to exist. The order
    // of these calls is the order of the expected list, because the recorder's whole list is
    // compared.
    WhatsNewLink(store).widgetSelected({});
    VideosLink(store).widgetSelected({});
    ContactTeamLink(store).widgetSelected({});
    NewsletterLink(store).widgetSelected({});
    OpenUrlAction(QStringLiteral("http://x.example/page.html"), nullptr).widgetSelected({});
    const QString suffix = german() ? QString() : QStringLiteral("_en");
    EXPECT_EQ(openedUrls(), (QStringList{
                                QStringLiteral("http://site.example/karvelo_history") + suffix + QStringLiteral(".ht%6D"),
                                QStringLiteral("http://site.example/karvelo_video") + suffix + QStringLiteral(".ht%6D"),
                                QStringLiteral("mailto:") + FeedbackSites::DEFAULT_SUPPORT_MAIL,
                                QStringLiteral("http://site.example/index.php?go=newsletter&app=KVO_SL_FREE&lang=") + language(),
                                QStringLiteral("http://x.example/page.htm%6C"),
                            }));
}

TEST_F(PagesAndLinksTest, ASecondTutorialClickRaisesTheOneDemoWindow)
{
    TutorialLink tutorial(&m_shell);
    tutorial.widgetSelected({});
    ASSERT_NE(tutorial.demo(), nullptr);
    // Kept for comparison: the second click has to lead to this very window.
    QWidget* window = tutorial.demo()->getShell();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Demo Karvelo"));
    // The page in the interface language.
    EXPECT_TRUE(tutorial.demo()->getBrowser()->source().toLocalFile().endsWith(
        german() ? QStringLiteral("/doc/example/outlook_movie_de.html") : QStringLiteral("/doc/example/outlook_movie.html")))
        << tutorial.demo()->getBrowser()->source().toLocalFile().toStdString();
    tutorial.widgetSelected({});
    EXPECT_EQ(tutorial.demo()->getShell(), window);
    // The demo window is a child of the shell, so the recursive search counts its browser. A
    // second window would make this two.
    EXPECT_EQ(m_shell.findChildren<QTextBrowser*>().size(), 1);
    window->close();
    // No event loop runs here, so an object given to deleteLater() stays alive until its deletion
    // event is sent by hand. The null receiver means the events of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tutorial.widgetSelected({});
    // Only checked for being there. Comparing with the earlier pointer would prove nothing, since
    // a new window may be placed at the address of the deleted one.
    EXPECT_NE(tutorial.demo()->getShell(), nullptr);
}

TEST_F(PagesAndLinksTest, WelcomeWindowMarksTheWelcomeAsSeen)
{
    // Asked before the window is shown, as showing it is what changes the answer.
    EXPECT_TRUE(WelcomeMessageDialog::showAtStart(&m_plugin));
    WelcomeMessageDialog::show(&m_plugin, nullptr);
    WelcomeMessageDialog* dialog = WelcomeMessageDialog::instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), german() ? QStringLiteral("Willkommen bei Karvelo LiteLine 2.4.5")
                                              : QStringLiteral("Welcome to Karvelo LiteLine 2.4.5"));
    EXPECT_FALSE(WelcomeMessageDialog::showAtStart(&m_plugin));
    // The welcome page in the tray was not opened in this test. Its answer changes too, because
    // the window and the page count as one welcome, so the user is not greeted twice.
    EXPECT_FALSE(WelcomeDialog::showAtStart(&m_plugin));
    WelcomeMessageDialog::show(&m_plugin, nullptr);
    // A second show() must come back to the open dialog rather than build another.
    EXPECT_EQ(WelcomeMessageDialog::instance(), dialog);
    // The dialog is held outside the fixture but was given the fixture's plugin, so it is closed
    // before that plugin goes.
    dialog->close();
}

// Both codes are tried in each run, whatever the interface language is: the agreement address has
// to follow the store value, not the default locale. For "de" it ends in "&lang=de".
TEST_F(PagesAndLinksTest, AboutNamesVersionBuildAndTheAgreementInTheSetLanguage)
{
    for (const QString& code : {QStringLiteral("en"), QStringLiteral("de")}) {
        m_plugin.store.setValue(QStringLiteral("language"), code);
        const AboutInfo info = AboutAction::aboutInfo(QStringLiteral("Karvelo LiteLine"), QStringLiteral("2.4.5"), m_plugin.store);
        EXPECT_EQ(info.versionLine, QStringLiteral("2.4.5 Build: 20100317-1936"));
        // The registered sign is added by aboutInfo(); the name passed in has none.
        EXPECT_EQ(info.titleLine, QStringLiteral("Karvelo LiteLine\u00AE"));
        EXPECT_TRUE(info.agreementAddress.endsWith(QStringLiteral("index.php?go=affiliate&app=KVO_SL_FREE&lang=") + code));
        AboutDialog dialog(nullptr, info);
        EXPECT_TRUE(dialog.mainText().contains(QStringLiteral("Version: 2.4.5 Build: 20100317-1936")));
    }
}

TEST_F(PagesAndLinksTest, ChangeLogShowsTheResourceOrSaysThereIsNone)
{
    ChangeLogDialog::show(&m_plugin.store);
    ChangeLogDialog* log = ChangeLogDialog::instance();
    ASSERT_NE(log, nullptr);
    // Remembered so that the second show() can be seen to refill this window instead of opening a
    // new one.
    QWidget* window = log->getWindow();
    EXPECT_TRUE(log->getText()->toPlainText().contains(QStringLiteral("2.4.5")));
    // In the interface language.
    EXPECT_TRUE(log->getText()->toPlainText().startsWith(german() ? QStringLiteral("Karvelo LiteLine - \u00C4nderungen")
                                                                  : QStringLiteral("Karvelo LiteLine - changes")));
    // The path is static and outlives the test, which is why the last line puts the normal
    // resource back. Without that, a later test in the same process would find no change log.
    ChangeLogDialog::setResourcePath(QStringLiteral(":/no-such.log"));
    ChangeLogDialog::show(&m_plugin.store);
    EXPECT_EQ(log->getWindow(), window);
    EXPECT_EQ(log->getText()->toPlainText(),
              german() ? QStringLiteral("Kein ChangeLog vorhanden") : QStringLiteral("No ChangeLog found"));
    window->resize(480, 380);
    // Closing through the button's handler keeps the size. The window itself goes only with the
    // deletion event sent next; the ChangeLogDialog object stays, so log can be used to show a new
    // one.
    log->closePressed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ChangeLogDialog::show(&m_plugin.store);
    EXPECT_EQ(log->getWindow()->size(), QSize(480, 380));
    log->getWindow()->close();
    ChangeLogDialog::setResourcePath(ChangeLogDialog::RESOURCE);
}

TEST_F(PagesAndLinksTest, ClipboardEmptyLeadsToTheHotKeyPageAndIgnoresEnter)
{
    QStringList opened;
    bool visibleMeanwhile = false;
    // The callback needs the dialog, but it is passed to the constructor before the dialog exists.
    // The pointer is therefore captured empty and filled afterwards.
    QPointer<ClipboardEmptyDialog> probe;
    ClipboardEmptyDialog dialog(nullptr, [&](const QString& node) {
        opened.append(node);
        // Records whether the dialog is still open at the moment the page is asked for, which
        // cannot be told once click() has returned.
        visibleMeanwhile = probe && probe->isVisible();
    });
    probe = &dialog;
    dialog.create();
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), german() ? QStringLiteral("Clipboard ist leer.") : QStringLiteral("Clipboard is Empty"));
    // QDialog passes Enter on to its default button. With no default button the key does nothing,
    // so an Enter meant for another window cannot dismiss the message.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_NE(dialog.getButton(ClipboardEmptyDialog::CONFIGURE_HOT_KEY), nullptr);
    dialog.getButton(ClipboardEmptyDialog::CONFIGURE_HOT_KEY)->click();
    EXPECT_EQ(opened, QStringList{"hotKeyPreference"});
    // The order matters here: the hot key page is requested first and the dialog closes after
    // that.
    EXPECT_TRUE(visibleMeanwhile);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PagesAndLinksTest, AboutLinksOpenSiteAgreementAndLibrariesAndHandTheFocusToThePicture)
{
    // Both addresses are set before aboutInfo() runs, because the dialog gets the finished
    // AboutInfo and not the store.
    m_plugin.store.setValue(FeedbackSites::PRODUCT_SITE_KEY, QStringLiteral("http://product.example/home.html"));
    m_plugin.store.setValue(FeedbackSites::AGREEMENT_BASE_KEY, QStringLiteral("http://legal.example"));
    AboutDialog dialog(nullptr, AboutAction::aboutInfo(QStringLiteral("Karvelo LiteLine"), QStringLiteral("2.4.5"), m_plugin.store));
    dialog.show();
    const struct {
        const char* name;
        QString address;
    } cases[] = {
        {"productSite", QStringLiteral("http://product.example/home.htm%6C")},
        {"agreement", QStringLiteral("http://legal.example/index.php?go=affiliate&app=KVO_SL_FREE&lang=") + language()},
        {"libraries", AboutApacheLinkListener::ADDRESS},
    };
    for (const auto& c : cases) {
        // Focus is put on a button before each click. Otherwise the picture would still have it
        // from the previous round and the check below would pass without the link doing anything.
        dialog.findChild<QPushButton*>()->setFocus();
        auto* link = dialog.findChild<QLabel*>(QString::fromLatin1(c.name));
        ASSERT_NE(link, nullptr) << c.name;
        // The signal carries an empty string, so the address opened has to come from the link's
        // own handler and not from the label's href.
        emit link->linkActivated(QString());
        // value() gives an empty string for an index out of range, so a link that opened nothing
        // fails the comparison instead of reading past the list.
        EXPECT_EQ(m_opener->addresses().value(m_opener->addresses().size() - 1), c.address) << c.name;
        EXPECT_EQ(dialog.focusWidget(), dialog.imageLabel()) << c.name;
    }
    // Three clicks, three addresses: this catches a link that opens something twice, which looking
    // at the last entry alone would miss.
    EXPECT_EQ(m_opener->addresses().size(), int(std::size(cases)));
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("productSite"))->text().contains(QStringLiteral("product.example")));
}

TEST_F(PagesAndLinksTest, WelcomeWindowHasTheInformationSignAndItsLinksOpenTheirPages)
{
    m_plugin.store.setValue(LinkSettings::HELP_SITE_KEY, QStringLiteral("http://help.example"));
    WelcomeMessageDialog::show(&m_plugin, nullptr);
    WelcomeMessageDialog* dialog = WelcomeMessageDialog::instance();
    ASSERT_NE(dialog, nullptr);
    auto* icon = dialog->findChild<QLabel*>(QStringLiteral("informationIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("message"))->text(), QString(""));

    // The entries in the order the window lists them: First Steps, then Support.
    QList<QLabel*> links;
    // Links are told from other labels by their text format, which is AutoText unless set. The
    // search returns children in the order they were added, so the indices below depend on the
    // order in which the window builds its entries.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->textFormat() == Qt::RichText)
            links.append(label);
    // Has to stop the test when it fails, because the list is indexed up to 7 below.
    ASSERT_EQ(links.size(), 8);
    const QString suffix = german() ? QString() : QStringLiteral("_en");
    // A selection: entries 1, 2 and 5 are not clicked. The help page names both languages ("_de",
    // "_en"), whereas pages on the web site have no suffix in German.
    const struct {
        int index;
        QString address;
    } cases[] = {
        {0, QStringLiteral("http://site.example/karvelo_history") + suffix + QStringLiteral(".ht%6D")},
        {3, QStringLiteral("http://site.example/karvelo_adressen_beispiele_einstellungen") + suffix + QStringLiteral(".ht%6D")},
        {4, QStringLiteral("http://site.example/karvelo_video") + suffix + QStringLiteral(".ht%6D")},
        {6, QStringLiteral("mailto:") + FeedbackSites::DEFAULT_SUPPORT_MAIL},
        {7, QStringLiteral("http://help.example/orv2bo/help/topic/karvelo/html/kvo_sl_free") +
                (german() ? QStringLiteral("_de") : QStringLiteral("_en")) + QStringLiteral("/intro.ht%6D")},
    };
    for (const auto& c : cases) {
        emit links[c.index]->linkActivated(QString());
        EXPECT_EQ(m_opener->addresses().value(m_opener->addresses().size() - 1), c.address) << c.index;
    }
    EXPECT_EQ(m_opener->addresses().size(), int(std::size(cases)));
    dialog->close();
}

// On an http: site the newsletter is a query to index.php, which a folder of files cannot answer.
// For a file: site the link must lead to a static page instead.
TEST_F(PagesAndLinksTest, NewsletterOnTheLocalPagesOpensAPageThatExists)
{
    m_plugin.store.setValue(QStringLiteral("_ID_"), QStringLiteral("KVO_SL_FREE"));
    m_plugin.store.setValue(LinkSettings::WEB_SITE_KEY, QUrl::fromLocalFile(QStringLiteral(KARVEX_PAGES_DIR)).toString());
    NewsletterLink(&m_plugin.store).widgetSelected({});
    ASSERT_EQ(m_opener->urls().size(), 1);
    // toLocalFile() returns the decoded path, so the comparison holds even if the last letter was
    // written as a hex code.
    const QString path = m_opener->urls()[0].toLocalFile();
    EXPECT_TRUE(path.endsWith(german() ? QStringLiteral("/karvelo_newsletter.htm") : QStringLiteral("/karvelo_newsletter_en.htm")))
        << path.toStdString();
    QFile page(path);
    // Opening the file proves that the page is really among the local pages and not merely well
    // named.
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << path.toStdString();
    // The page names the menu item as the program shows it.
    EXPECT_TRUE(QString::fromUtf8(page.readAll())
                    .contains(AddressParserMessages::getString(QStringLiteral("AddressParser_RequestNewsletter"))));

    // With no site set the program's own pages are the site.
    m_plugin.store.setValue(LinkSettings::WEB_SITE_KEY, QString(""));
    // address() is read without opening anything, and here the ending is a plain .htm.
    EXPECT_EQ(NewsletterLink(&m_plugin.store).address(),
              LinkSettings::localPagesUrl() + QStringLiteral("/karvelo_newsletter") +
                  (german() ? QString() : QStringLiteral("_en")) + QStringLiteral(".htm"));
}

TEST_F(PagesAndLinksTest, ProxyErrorNamesItsReasonInTheInterfaceLanguage)
{
    // Title, message and reason are passed in and shown as given; only the word before the reason
    // is translated. The label is built as message, blank line, that word, line break, reason.
    ModifyProxyErrorDialog dialog(nullptr, nullptr, QStringLiteral("Error"), QStringLiteral("No connection"),
                                  QStringLiteral("Check the proxy"));
    auto* text = dialog.findChild<QLabel*>(QStringLiteral("message"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("No connection\n\n") + (german() ? QStringLiteral("Grund:") : QStringLiteral("Reason:")) +
                                QStringLiteral("\nCheck the proxy"));
}

TEST_F(PagesAndLinksTest, ChangeLogCloseKeepsSizeAndPlaceButTheTitleBarBoxDoesNot)
{
    ChangeLogDialog::show(&m_plugin.store);
    ChangeLogDialog* log = ChangeLogDialog::instance();
    ASSERT_NE(log, nullptr);
    log->getWindow()->resize(520, 410);
    log->getWindow()->move(40, 50);
    auto* close = log->getWindow()->findChild<QPushButton*>(QStringLiteral("close"));
    ASSERT_NE(close, nullptr);
    close->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window is gone only after the deletion event above, and getWindow() then gives null
    // instead of an old pointer.
    EXPECT_EQ(log->getWindow(), nullptr);
    ChangeLogDialog::show(&m_plugin.store);
    EXPECT_EQ(log->getWindow()->size(), QSize(520, 410));
    EXPECT_EQ(log->getWindow()->pos(), QPoint(40, 50));

    // Differs from the kept values in both size and place, so the check after reopening can tell
    // which set was used: 520 x 410 at (40, 50) has to win over 450 x 330 at (90, 100).
    log->getWindow()->resize(450, 330);
    log->getWindow()->move(90, 100);
    log->getWindow()->close(); // the title-bar box
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ChangeLogDialog::show(&m_plugin.store);
    EXPECT_EQ(log->getWindow()->size(), QSize(520, 410));
    EXPECT_EQ(log->getWindow()->pos(), QPoint(40, 50));
    log->getWindow()->close();
}

TEST_F(PagesAndLinksTest, HelpWithoutABrowserSaysWhereThePageLies)
{
    // Notices are answered and recorded here instead of waiting for a user, so both can be shown
    // in a row and read afterwards.
    ScopedDialogAnswers answers;
    HelpPageNotice::show(nullptr, QStringLiteral("file:///opt/karvelo%20pages/kvo_sl_free_de/intro.htm"));
    HelpPageNotice::show(nullptr, QStringLiteral("https://help.example.org/intro.htm"));
    ASSERT_EQ(answers.count(), 2);
    EXPECT_EQ(answers.requests()[0].title, german() ? QStringLiteral("Hilfe") : QStringLiteral("Help"));
    // A file: address is shown as a path the user can open, with "%20" turned back into a blank.
    // The https: address in the second notice stays unchanged.
    EXPECT_TRUE(answers.requests()[0].text.endsWith(QStringLiteral(":\n/opt/karvelo pages/kvo_sl_free_de/intro.htm")))
        << answers.requests()[0].text.toStdString();
    EXPECT_TRUE(answers.requests()[0].text.startsWith(german() ? QStringLiteral("Es lie") : QStringLiteral("No web browser")));
    EXPECT_TRUE(answers.requests()[1].text.endsWith(QStringLiteral("\nhttps://help.example.org/intro.htm")));
}
