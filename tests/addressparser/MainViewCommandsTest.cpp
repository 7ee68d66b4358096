// The main view's menus, keys and commands beyond capture and parse: the
// language switch, the preference dialog, the start-up pages, the help, web
// and map links.
#include "ShellTestSupport.h"
#include "TestSupport.h"
#include "WaitUntil.h"

#include "addressparser/AddressParser.h"
#include "addressparser/ChmHelpLauncher.h"
#include "addressparser/LanguageSettings.h"
#include "addressparser/LanguageSwitchAction.h"
#include "addressparser/LinkSettings.h"
#include "addressparser/MainViewActions.h"
#include "addressparser/MainViewLinks.h"
#include "addressparser/StartupPageOpeners.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/ShellContributions.h"
#include "addressparser/SideTrayArea.h"
#include "addressparser/input/DataInput.h"
#include "addressparser/model/AddressXmlCodec.h"
#include "addressparser/preferences/PreferencesDialog.h"
#include "addressparser/view/ChangeLogDialog.h"
#include "addressparser/view/ClipboardEmptyDialog.h"
#include "platform/Platform.h"
#include "platform/RecordingUrlOpener.h"
#include "util/KvException.h"
#include "util/Messages.h"
#include "viewutils/DialogAnswerSeam.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace shelltest;

namespace {

// Builds the record's key from its short name: "City" gives "AddressVO_City".
QString k(const char* field)
{
    return QStringLiteral("AddressVO_") + QString::fromLatin1(field);
}

const QString kHelpBase = QStringLiteral("http://help.example.org/orv2bo/help/topic/karvelo/html/");

// Each test sets the store as it needs, calls open() and then works the real menus, keys and
// buttons. What happened is read from the store, from m_log for parses, from m_opener for links
// and from the dialog handler for questions. SetUp does not open the window itself, so that a test
// can still change settings which count at start-up.
class MainViewCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::setUrlOpener(m_opener);
        m_plugin.store().setValue(LinkSettings::HELP_SITE_KEY, QStringLiteral("http://help.example.org"));
        m_plugin.store().setValue(LinkSettings::WEB_SITE_KEY, QStringLiteral("http://www.example.org"));
        m_plugin.store().setValue(QStringLiteral("language"), QStringLiteral("de"));
        // The dialog remembers its page for the whole process.
        PreferencesDialog::setLastSelectedNode(QString());
    }
    // The window closes while the recording opener is still in place. The settings after it are
    // process-wide and would otherwise reach the next test.
    void TearDown() override
    {
        closeJoinedWindow(m_window, m_host);
        Platform::setUrlOpener(nullptr);
        PreferencesDialog::setLastSelectedNode(QString());
        QLocale::setDefault(m_locale); // the language switch sets it for the process
    }
    // Default-constructed with the fixture, so it holds the default locale from before the test
    // body changes it.
    const QLocale m_locale;
    /// The program's window with the export joined; its view parses with a fake engine.
    AddressParser* open()
    {
        m_window = openJoinedWindow(m_plugin, m_host);
        // Copying the shared pointer lets the factory and its engines share the log with the
        // fixture.
        auto log = m_log;
        m_window->setParseEngineFactory([log, this]() {
            // The callback notes which parser variant the store held at the time of the parse,
            // then fills in "Anna" as the first name whatever the input text was. Tests can thus
            // tell that a parse ran, and with which setting, without depending on recognition.
            return std::make_unique<FakeEngine>(log, [this](AddressVO& record) {
                m_variants.append(m_plugin.store().getBoolean(QStringLiteral("parser.international.active")));
                record.setField(QStringLiteral("Anna"), k("First_Name"));
            });
        });
        m_window->show();
        QCoreApplication::processEvents();
        return m_window->getView();
    }
    // Gives null when the shell has no action of that name, so tests that check a new item assert
    // on it before using it.
    QAction* item(const char* name) const
    {
        return m_window->getShell()->findChild<QAction*>(QString::fromLatin1(name));
    }
    // Lists the pages in the order of their tabs, not in the fixed order of the ids. A page is
    // recognised by a widget inside the tab that bears its id as object name. Without a tab folder
    // the list is empty.
    QStringList openTrays() const
    {
        QStringList ids;
        SideTrayArea* area = m_window->getView()->getSideTrayArea();
        if (QTabWidget* folder = area->tabFolder()) {
            for (int i = 0; i < folder->count(); ++i) {
                for (const QString& id : {QStringLiteral("WELCOME"), QStringLiteral("FIRST_STEPS"), QStringLiteral("VIDEOS_")}) {
                    if (folder->widget(i)->findChild<QWidget*>(id))
                        ids.append(id);
                }
            }
        }
        return ids;
    }
    // Shortcuts and focus need an active window. The ASSERT in here ends this helper but not the
    // test that called it, so the test carries on with its own checks after a failure.
    void activate()
    {
        m_window->getShell()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window->getShell()));
    }

    testsupport::ScopedWorkDir m_dir;
    FakePlugin m_plugin;
    std::unique_ptr<ShellExportHost> m_host;
    std::unique_ptr<MainWindow> m_window;
    std::shared_ptr<FakeEngineLog> m_log = std::make_shared<FakeEngineLog>();
    // One entry per parse, in order: true when the international parser was set at that moment.
    QList<bool> m_variants;
    std::shared_ptr<RecordingUrlOpener> m_opener = std::make_shared<RecordingUrlOpener>();
};

TEST_F(MainViewCommandsTest, MenuItemsShowTheirShortcutTextsOverRealKeys)
{
    open();
    // The text behind the tab and the real key are separate things on an action and may be spelled
    // differently: the item shows "ALT-F4" while the key is Alt+F4. Both are checked, so changing
    // one without the other fails. The preference item takes its text from the message bundle, as
    // its key name is translated.
    const struct {
        const char* name;
        QString textEnd;
        QKeySequence key;
    } cases[] = {
        {"menuExport", QStringLiteral("\tCTRL+E"), QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"menuClipboard", QStringLiteral("\tCTRL+W"), QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"menuParseAgain", QStringLiteral("\tF5"), QKeySequence(Qt::Key_F5)},
        {"menuPreferences", AddressParserMessages::getString(QStringLiteral("AddressParser_CTRL_SPACE")),
         QKeySequence(Qt::CTRL | Qt::Key_Space)},
        {"menuExit", QStringLiteral("\tALT-F4"), QKeySequence(Qt::ALT | Qt::Key_F4)},
        {"menuInternationalParser", QStringLiteral("\tALT-1"), QKeySequence(Qt::ALT | Qt::Key_1)},
        {"menuGermanParser", QStringLiteral("\tALT-2"), QKeySequence(Qt::ALT | Qt::Key_2)},
        {"menuHelpContents", QStringLiteral("\tF1"), QKeySequence(Qt::Key_F1)},
    };
    for (const auto& c : cases) {
        QAction* action = item(c.name);
        // Fatal on purpose, since the lines below use the pointer.
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_TRUE(action->text().endsWith(c.textEnd)) << c.name << ": " << action->text().toStdString();
        EXPECT_EQ(action->shortcut(), c.key) << c.name;
    }
    // The windows of later parts are not there yet: their items are disabled.
    for (const char* name : {"menu_about", "menu_versionCheck", "menu_sendBug", "menu_newsletter",
                             "menu_integrationWizard"}) {
        ASSERT_NE(item(name), nullptr) << name;
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    }
}

TEST_F(MainViewCommandsTest, AltTwoChoosesTheGermanParserWithoutParsing)
{
    // Starts with the international parser, so that choosing the German one is a visible change.
    m_plugin.store().setValue(QStringLiteral("parser.international.active"), true);
    AddressParser* view = open();
    activate();
    view->setInputText(QStringLiteral("Anna Berg"), true);
    // Sent to an input field rather than to the menu, because the key has to work while the user
    // is typing in the form.
    QTest::keyClick(view->field(k("Company")), Qt::Key_2, Qt::AltModifier);
    EXPECT_FALSE(m_plugin.store().getBoolean(QStringLiteral("parser.international.active")));
    // The choice is offered in two places, the menu items and the parser choice items. Both pairs
    // must show the same state after either is used.
    EXPECT_TRUE(view->germanParserItem()->isChecked());
    EXPECT_FALSE(view->internationalParserItem()->isChecked());
    EXPECT_TRUE(view->parserChoiceGermanItem()->isChecked());
    EXPECT_FALSE(view->parserChoiceInternationalItem()->isChecked());
    EXPECT_EQ(m_log->runs, 0);
    // The next parse uses it.
    QTest::keyClick(view->field(k("Company")), Qt::Key_F5);
    EXPECT_EQ(m_log->runs, 1);
    // The list has exactly one entry, so the F5 above made the single parse and made it with the
    // German setting.
    EXPECT_EQ(m_variants, QList<bool>{false});
    activate(); // the parse's progress window had the focus
    QTest::keyClick(view->field(k("Company")), Qt::Key_1, Qt::AltModifier);
    EXPECT_TRUE(view->parserChoiceInternationalItem()->isChecked());
    EXPECT_EQ(m_log->runs, 1);
}

TEST_F(MainViewCommandsTest, EnterParsesWithoutExportAndF5ExportsAfterTheParse)
{
    // With this setting on, the missing export after Enter is due to the key and not to the
    // configuration.
    m_plugin.store().setValue(QStringLiteral("export.immediately"), QStringLiteral("true"));
    AddressParser* view = open();
    activate();
    CountedExport exports;
    view->setInputText(QStringLiteral("Anna Berg"), true);
    QLineEdit* separator = view->separatorCombo()->lineEdit();
    separator->setFocus();
    // Enter in the separator box parses and stops there: runs goes to 1 and exports stays at 0. F5
    // in the same box then parses again and exports, which gives 2 and 1. Using one widget for
    // both keys leaves the key as the sole difference.
    QTest::keyClick(separator, Qt::Key_Return);
    EXPECT_EQ(m_log->runs, 1);
    EXPECT_EQ(view->field(k("First_Name"))->text(), QStringLiteral("Anna"));
    EXPECT_EQ(exports.count(), 0);
    activate(); // the parse's progress window had the focus
    QTest::keyClick(separator, Qt::Key_F5);
    EXPECT_EQ(m_log->runs, 2);
    EXPECT_EQ(exports.count(), 1);
}

TEST_F(MainViewCommandsTest, LanguageSwitchStoresTheChoiceAndAsksForARestartOnce)
{
    // Fixes the starting point, so that the English default checked further down must come from
    // the switch.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    open();
    QAction* german = item("menuLanguage_de");
    QAction* english = item("menuLanguage_en");
    ASSERT_NE(german, nullptr);
    ASSERT_NE(english, nullptr);
    EXPECT_TRUE(german->isChecked());
    EXPECT_FALSE(english->isChecked());
    QStringList menus;
    // Keeps the menu titles from before the switch for the comparison at the end of the test.
    for (QAction* menu : m_window->getShell()->menuBar()->actions())
        menus.append(menu->text());
    // The bundles keep the language of their first lookup in this process,
    // which an earlier test of the binary may have made.
    ASSERT_EQ(menus, (QStringList{QStringLiteral("&") + AddressParserMessages::getString(QStringLiteral("AddressParser")),
                                  QStringLiteral("&") + AddressParserMessages::getString(QStringLiteral("AddressParser_Parser")),
                                  AddressParserMessages::getString(QStringLiteral("AddressParser_Help"))}));
    {
        // The block limits the answering object to the switch, where exactly one question is
        // expected.
        ScopedDialogAnswers answers;
        english->trigger();
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests().first().kind, QStringLiteral("languageRestart"));
        EXPECT_EQ(answers.requests().first().title, ViewUtilsMessages::getString(QStringLiteral("Language_Restart_Application")));
    }
    // The setting, the default locale and the check marks all change at once, although the texts
    // wait for a restart.
    EXPECT_EQ(m_plugin.store().getString(QStringLiteral("language")), QStringLiteral("en"));
    EXPECT_EQ(QLocale().language(), QLocale::English);
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(german->isChecked());
    QStringList after;
    for (QAction* menu : m_window->getShell()->menuBar()->actions())
        after.append(menu->text());
    EXPECT_EQ(after, menus); // the texts on the screen stay until the next start
    // TearDown sets the locale once more, to the one from before the test.
    QLocale::setDefault(QLocale::system());
}

/// Answers the preference dialog: notes the page it opened at and lets the
/// test act on the open dialog before OK.
class PreferenceAnswers {
public:
    explicit PreferenceAnswers(std::function<void(PreferencesDialog&)> act = {}) : m_act(std::move(act))
    {
        DialogAnswerSeam::setHandler([this](const DialogRequest& request) {
            // Other dialogs get a fixed answer and leave no trace in the lists, so opened() and
            // pages() speak of preference dialogs alone.
            if (request.kind != QLatin1String("preferences"))
                return 0x00000400;
            // The dialog is looked up among the top-level widgets, which works because it already
            // exists when the handler is asked.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<PreferencesDialog*>(w)) {
                    m_opened.append(dialog->currentNodeId());
                    // Kept in step with m_opened, with an empty entry when there is no current
                    // page, so the same index in both lists means the same opening.
                    m_pages.append(dialog->getCurrentPage() ? dialog->getCurrentPage()->objectName() : QString());
                    // Runs before the answer is given and so sees the dialog in its open state. An
                    // empty function is skipped.
                    if (m_act)
                        m_act(*dialog);
                }
            }
            return int(QDialog::Accepted);
        });
    }
    ~PreferenceAnswers() { DialogAnswerSeam::setHandler({}); }
    QStringList opened() const { return m_opened; }
    QStringList pages() const { return m_pages; }

private:
    std::function<void(PreferencesDialog&)> m_act;
    QStringList m_opened;
    QStringList m_pages;
};

TEST_F(MainViewCommandsTest, EmptyClipboardLeadsToTheHotKeyPageAndClosesAfterIt)
{
    AddressParser* view = open();
    auto* data = new QMimeData;
    // Spaces, a tab and line breaks: a clipboard with nothing but white space has to count as
    // empty. The clipboard takes ownership of the data object.
    data->setText(QStringLiteral(" \n\t \r\n"));
    QGuiApplication::clipboard()->setMimeData(data);
    QStringList seen;
    bool emptyDialogBehind = false;
    // Here for its destructor, which empties the handler slot when the test ends. Its own handler
    // is replaced by the next statement.
    PreferenceAnswers answers;
    DialogAnswerSeam::setHandler([&](const DialogRequest& request) {
        seen.append(request.kind);
        // Answering the first dialog with the button for the hot key makes the view ask for the
        // preference dialog, so the handler is entered a second time.
        if (request.kind == QLatin1String("clipboardEmpty"))
            return IdDialog::pressAnswer(ClipboardEmptyDialog::CONFIGURE_HOT_KEY);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<PreferencesDialog*>(w))
                seen.append(dialog->currentNodeId());
            // Looks for the first dialog by its title while the second one is being answered,
            // which shows that it goes away after the preferences and not before.
            if (w->windowTitle() == AddressParserMessages::getString(QStringLiteral("ClipboardEmptyDialog_Clipboard_is_Empty")))
                emptyDialogBehind = true;
        }
        return int(QDialog::Accepted);
    });
    EXPECT_FALSE(view->captureText(false));
    // The kinds and the node in the order they came: first the question, then the preference
    // dialog, then the page at which it stands.
    EXPECT_EQ(seen, (QStringList{"clipboardEmpty", "preferences", "hotKeyPreference"}));
    EXPECT_TRUE(emptyDialogBehind);
}

TEST_F(MainViewCommandsTest, PreferenceDialogOpensAtTheAskedNodeOrWhereItWas)
{
    AddressParser* view = open();
    QStringList children;
    // Called for each of the five openings below. The list is cleared first, as the labels would
    // otherwise add up from one opening to the next.
    PreferenceAnswers answers([&](PreferencesDialog& dialog) {
        if (const PreferenceNode* node = dialog.findNodeMatching(QStringLiteral("applications"))) {
            children.clear();
            for (const auto& child : node->getSubNodes())
                children.append(child->getLabelText());
        }
        // Changes the setting behind the open dialog. The label check at the end then shows that
        // the view reads the store again after the dialog has closed.
        m_plugin.store().setValue(QStringLiteral("parser.international.active"), true);
    });
    item("menuPreferences")->trigger();
    m_window->openPreferences(QStringLiteral("hotKeyPreference"), false);
    item("menuPreferences")->trigger();
    item("menuParserSettings")->trigger();
    view->openPreferenceDialog(QStringLiteral("noSuchNode"), view->field(k("City")));
    // Traced by opening: no page is remembered, so "proxyPreference" comes first; the hot key page
    // is asked for; the plain menu item returns to it; the parser item asks for "PARSER"; the
    // unknown node leads back to "proxyPreference" and not to the page used last.
    EXPECT_EQ(answers.opened(), (QStringList{QStringLiteral("proxyPreference"), QStringLiteral("hotKeyPreference"),
                                             QStringLiteral("hotKeyPreference"), QStringLiteral("PARSER"),
                                             QStringLiteral("proxyPreference")}));
    EXPECT_EQ(answers.pages().value(1), QStringLiteral("HotkeyPreferencePage"));
    EXPECT_EQ(children, (QStringList{QStringLiteral("Outlook"), QStringLiteral("VCard")}));
    // The parser chosen in the dialog shows in the label after it closed.
    EXPECT_TRUE(view->parserModeLabel()->text().startsWith(QStringLiteral("INT|")));
    EXPECT_EQ(m_log->runs, 0);
}

TEST_F(MainViewCommandsTest, ShellClosedUnderAnOpenPreferenceDialog)
{
    AddressParser* view = open();
    // Becomes null when the view is deleted, so the test can follow its end without touching a
    // dangling pointer.
    QPointer<AddressParser> alive(view);
    // The tray's Close Window while the dialog runs its own loop.
    QTimer::singleShot(0, m_window.get(), [this]() { m_window->closeShell(); });
    view->openPreferenceDialog(QStringLiteral("PARSER"), nullptr);
    // The shell goes once the dialog's loop has returned.
    EXPECT_TRUE(testsupport::waitUntil([&]() { return alive.isNull(); }));
    EXPECT_EQ(m_window->getShell(), nullptr);
    // The next window works as before.
    m_window->show();
    ASSERT_NE(m_window->getView(), nullptr);
    EXPECT_EQ(m_window->getView()->parserModeLabel()->text().left(3), QStringLiteral("GER"));
}

TEST_F(MainViewCommandsTest, PreferenceTreeSearchesChildrenFirst)
{
    auto tree = std::make_unique<PreferenceManager>();
    // The tree is "a" with a child "b" labelled B1, followed by a second root node "b" labelled
    // B2. The id is there twice on purpose: a search that looked at the root level first would
    // find B2.
    PreferenceNode* a = tree->addToRoot(std::make_unique<PreferenceNode>(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("PageA")));
    a->add(std::make_unique<PreferenceNode>(QStringLiteral("b"), QStringLiteral("B1"), QStringLiteral("PageB")));
    PreferenceNode* second = tree->addToRoot(std::make_unique<PreferenceNode>(QStringLiteral("b"), QStringLiteral("B2"), QStringLiteral("PageB2")));
    // The tree moves into the dialog, which keeps the nodes alive. The raw pointers returned on
    // adding stay usable as long as the dialog exists.
    PreferencesDialog dialog(nullptr, std::move(tree), nullptr);
    dialog.createWindow();
    EXPECT_EQ(dialog.findNodeMatching(QStringLiteral("b"))->getLabelText(), QStringLiteral("B1"));
    EXPECT_EQ(dialog.findNodeMatching(QString()), nullptr);
    EXPECT_EQ(dialog.findNodeMatching(QStringLiteral("c")), nullptr);
    // A node with a valid id that was not added to this tree. The dialog has to refuse it and keep
    // the page it shows.
    PreferenceNode foreign(QStringLiteral("c"), QStringLiteral("C"), QStringLiteral("PageC"));
    const QString before = dialog.currentNodeId();
    EXPECT_FALSE(dialog.showPage(&foreign));
    EXPECT_EQ(dialog.currentNodeId(), before);
    // Pages are chosen by node and not by id, so B2 can be shown although a search for "b" finds
    // B1. What is remembered is the id alone.
    EXPECT_TRUE(dialog.showPage(second));
    EXPECT_EQ(dialog.getCurrentPage()->objectName(), QStringLiteral("PageB2"));
    EXPECT_EQ(PreferencesDialog::lastSelectedNode(), QStringLiteral("b"));
}

TEST_F(MainViewCommandsTest, StartUpPagesOpenOnceInOrderAndTheHelpItemsToggleThem)
{
    // Marks the three pages as not yet shown. This has to happen before open(), since the pages
    // come up with the window.
    for (const QString& prefix : {WelcomeDialog::SHOWN_PREFIX, FirstStepsDialogTray::SHOWN_PREFIX, VideosTray::SHOWN_PREFIX})
        m_plugin.store().setValue(StartupTrayPage::shownKey(prefix), false);
    open();
    EXPECT_EQ(openTrays(), (QStringList{QStringLiteral("WELCOME"), QStringLiteral("FIRST_STEPS"), QStringLiteral("VIDEOS_")}));
    // Opening a page at start-up also marks it as shown, so that it does not come up again at the
    // next start.
    for (const QString& prefix : {WelcomeDialog::SHOWN_PREFIX, FirstStepsDialogTray::SHOWN_PREFIX, VideosTray::SHOWN_PREFIX})
        EXPECT_TRUE(m_plugin.store().getBoolean(StartupTrayPage::shownKey(prefix))) << prefix.toStdString();

    // First Steps while open closes it; again opens it anew.
    item("menuPage_FIRST_STEPS")->trigger();
    EXPECT_EQ(openTrays(), (QStringList{QStringLiteral("WELCOME"), QStringLiteral("VIDEOS_")}));
    item("menuPage_FIRST_STEPS")->trigger();
    // The reopened page is added at the end, which changes the order of the tabs from the one at
    // start-up.
    EXPECT_EQ(openTrays(), (QStringList{QStringLiteral("WELCOME"), QStringLiteral("VIDEOS_"), QStringLiteral("FIRST_STEPS")}));
    // The view's own openers only select a page that is open.
    m_window->getView()->openWelcomeTray();
    // Still three pages, and the welcome page at index 0 is selected. The view's method differs
    // here from the menu item, which would have closed the page.
    EXPECT_EQ(openTrays().size(), 3);
    EXPECT_EQ(m_window->getView()->getSideTrayArea()->tabFolder()->currentIndex(), 0);
}

TEST_F(MainViewCommandsTest, SeenStartUpPagesStayClosedButTheMenuOpensThem)
{
    open();
    // The shown flags are left as the plugin's store has them, and with those no page opens by
    // itself.
    EXPECT_TRUE(m_window->getView()->getSideTrayArea()->hasNoTray());
    for (const char* name : {"menuPage_WELCOME", "menuPage_FIRST_STEPS", "menuPage_VIDEOS_"})
        item(name)->trigger();
    // The menu items do not look at the flags: each opens its page, in the order of the clicks.
    EXPECT_EQ(openTrays(), (QStringList{QStringLiteral("WELCOME"), QStringLiteral("FIRST_STEPS"), QStringLiteral("VIDEOS_")}));
}

TEST_F(MainViewCommandsTest, IntegrationWizardIsOfferedOnlyWithoutEnabledTargets)
{
    ShellContributions& c = ShellContributions::instance();
    // Both variables are captured by reference in the process-wide contributions, which is why the
    // test takes its two entries out again at the end.
    int wizards = 0;
    bool created = false;
    c.viewCommands.insert(QStringLiteral("integrationWizard"), [&](AddressParser&) { ++wizards; });
    c.integrationWizardCreated = [&]() { return created; };
    // The wizard is called in one case out of three: no target is enabled and it has not been
    // created yet. With "created" or with the VCard target on, the count stays at 0.
    const struct {
        bool enabled;
        bool created;
        int wizards;
    } cases[] = {{false, false, 1}, {false, true, 0}, {true, false, 0}};
    for (const auto& w : cases) {
        m_plugin.store().setValue(QStringLiteral("app.VCard.enabled"), w.enabled);
        created = w.created;
        wizards = 0;
        // The command is registered before the window opens. That is what makes the menu item
        // enabled here, while it is disabled in a window opened without the command.
        open();
        EXPECT_EQ(wizards, w.wizards) << w.enabled << w.created;
        EXPECT_TRUE(item("menu_integrationWizard")->isEnabled());
        // Each round needs a fresh start-up, so the window is taken down by hand. The window goes
        // first, then the export wiring, then the host that the window was joined with.
        m_window.reset();
        ExportWiring::uninstall();
        m_host.reset();
    }
    c.viewCommands.remove(QStringLiteral("integrationWizard"));
    c.integrationWizardCreated = nullptr;
}

TEST_F(MainViewCommandsTest, HelpAndWebItemsOpenTheirAddresses)
{
    AddressParser* view = open();
    // Each row holds the action to run and the address that it must produce. A blank start page
    // falls back to "start.htm", and spaces around a given page name are trimmed.
    const struct {
        std::function<void()> act;
        QString address;
    } cases[] = {
        {[this]() { item("menuHelpContents")->trigger(); }, kHelpBase + QStringLiteral("kvo_sl_free_de/intro.ht%6D")},
        {[this]() { m_window->getShell()->findChild<QAction*>(QStringLiteral("toolHelp"))->trigger(); },
         kHelpBase + QStringLiteral("kvo_sl_free_de/intro.ht%6D")},
        {[this]() { item("menuWhatsNew")->trigger(); }, QStringLiteral("http://www.example.org/karvelo_history.ht%6D")},
        {[this]() { item("menuSampleAddresses")->trigger(); },
         QStringLiteral("http://www.example.org/karvelo_adressen_beispiele_einstellungen.ht%6D")},
        {[this]() { m_window->openStartPage(QStringLiteral("  ")); }, kHelpBase + QStringLiteral("kvo_sl_free_de/start.ht%6D")},
        {[this]() { m_window->openStartPage(QStringLiteral(" pref_proxy.htm ")); },
         kHelpBase + QStringLiteral("kvo_sl_free_de/pref_proxy.ht%6D")},
    };
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(m_opener->addresses().value(m_opener->addresses().size() - 1), c.address);
    }
    // The first two rows expect the same address, so the comparison in the loop would pass even if
    // the tool item did nothing. The count of six catches that.
    EXPECT_EQ(m_opener->addresses().size(), int(std::size(cases)));
    item("menuTellYourFriend")->trigger();
    EXPECT_TRUE(m_opener->addresses().last().startsWith(QStringLiteral("mailto:?body=")));
    // F1 itself.
    activate();
    // The key is pressed in a field, to show that F1 reaches the help from the form and not just
    // through the menu item.
    QTest::keyClick(view->field(k("City")), Qt::Key_F1);
    EXPECT_EQ(m_opener->addresses().last(), kHelpBase + QStringLiteral("kvo_sl_free_de/intro.ht%6D"));
    EXPECT_EQ(m_log->runs, 0);
}

TEST_F(MainViewCommandsTest, MapRouteNeedsAnAddressAndAStart)
{
    AddressParser* view = open();
    // click() runs the connected handlers before it returns, so the results can be checked
    // directly after a press.
    const auto press = [this](const char* name) {
        m_window->getShell()->findChild<QToolButton*>(QString::fromLatin1(name))->click();
    };
    {
        ScopedDialogAnswers answers;
        press("mapRoute");
        press("mapSearch");
        // Two presses, two messages: route and search both refuse an empty form, with the same
        // details.
        ASSERT_EQ(answers.count(), 2);
        for (const DialogRequest& request : answers.requests()) {
            EXPECT_EQ(request.kind, QStringLiteral("errorStatus"));
            EXPECT_EQ(request.details, UtilMessages::getString(QStringLiteral("Google_No_address_specified")));
        }
    }
    EXPECT_TRUE(m_opener->addresses().isEmpty());

    // The spaces are there to be trimmed; the links at the end hold plain "Bonn".
    view->field(k("City"))->setText(QStringLiteral(" Bonn "));
    view->field(k("Country"))->setText(QStringLiteral("Germany"));
    {
        ScopedDialogAnswers answers;
        press("mapRoute");
        // Now the destination is known but the user's own address is not. The message changes to
        // the one about the start address, and still no link goes out.
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests().first().text,
                  UtilMessages::getString(QStringLiteral("Please_enter_your_business_address_under_preferences_UserAddress")));
        EXPECT_EQ(answers.requests().first().details, UtilMessages::getString(QStringLiteral("No_StartAddress")));
    }
    EXPECT_TRUE(m_opener->addresses().isEmpty());

    // A business address with only a country is enough for the route.
    AddressVO business;
    // setField takes the value first and the key second. The country alone is filled in, and the
    // umlaut shows in the link as "Oesterreich".
    business.setField(QStringLiteral("Österreich"), k("Country"));
    m_plugin.store().setValue(QStringLiteral("userAddressBusiness"), AddressXmlCodec::toXml(business));
    {
        ScopedDialogAnswers answers;
        press("mapRoute");
        press("mapSearch");
        EXPECT_EQ(answers.count(), 0);
    }
    // The stored business address becomes the start of the route and the form becomes the
    // destination. The search link uses the form alone. No map service is set, so the default one
    // appears, and "hl=de" comes from the language in SetUp.
    EXPECT_EQ(m_opener->addresses(),
              (QStringList{QStringLiteral("https://maps.google.com/maps?hl=de&saddr=Oesterreich&daddr=Bonn%2cGermany"),
                           QStringLiteral("https://maps.google.com/maps?f=q&hl=de&q=Bonn%2cGermany")}));
}

TEST_F(MainViewCommandsTest, HelpFileGoesToTheDesktopAsAFile)
{
    QWidget shell;
    ChmHelpLauncher(&shell, QStringLiteral("/opt/karvex/help file.chm")).run();
    // The path becomes a file address with its space as %20, which a desktop needs to take it as
    // one file.
    EXPECT_EQ(m_opener->addresses(), QStringList{QStringLiteral("file:///opt/karvex/help%20file.chm")});
    // Both arguments are checked in the constructor, before run() is called: a null parent and a
    // null path each throw.
    EXPECT_THROW(ChmHelpLauncher(nullptr, QStringLiteral("x.chm")), IllegalStateException);
    EXPECT_THROW(ChmHelpLauncher(&shell, QString()), IllegalStateException);
}

/// The handlers of the menus, tool items and buttons, each run on its own:
/// what it changes, and that it changes nothing else.
TEST_F(MainViewCommandsTest, EachViewHandlerDoesItsOneThing)
{
    m_plugin.store().setValue(QStringLiteral("export.immediately"), QStringLiteral("true"));
    AddressParser* view = open();
    using Make = std::function<std::unique_ptr<ListenerBase>(AddressParser*)>;
    // The rows run in order on the same view, and the order matters: the row for the preference
    // tool item expects "PARSER" because the row before it left the dialog there. A new row that
    // opens the dialog has to keep this in mind.
    const struct {
        const char* name;
        Make make;
        int runs;
        int exports;
        int international; // -1: not touched
        const char* node;  // the page the preference dialog opened at; null: no dialog
        QString address;   // what the opener got; null: nothing
        const char* tray;  // the start-up page opened; null: none
    } cases[] = {
        {"ParseAgainAction", [](AddressParser* v) { return std::make_unique<ParseAgainAction>(v); }, 1, 1, -1, nullptr, {}, nullptr},
        {"ClipboardButtonAction", [](AddressParser* v) { return std::make_unique<ClipboardButtonAction>(v); }, 1, 1, -1, nullptr, {}, nullptr},
        {"ExportMenuAction", [](AddressParser* v) { return std::make_unique<ExportMenuAction>(v); }, 0, 1, -1, nullptr, {}, nullptr},
        {"InternationalParserChoiceAction", [](AddressParser* v) { return std::make_unique<InternationalParserChoiceAction>(v); },
         0, 0, 1, nullptr, {}, nullptr},
        {"GermanParserMenuListener", [](AddressParser* v) { return std::make_unique<GermanParserMenuListener>(v); }, 0, 0, 0,
         nullptr, {}, nullptr},
        {"OpenParserPreferencesAction", [](AddressParser* v) { return std::make_unique<OpenParserPreferencesAction>(v); }, 0, 0,
         -1, "PARSER", {}, nullptr},
        // Without a node the dialog opens where it was last.
        {"PreferencesToolAction", [](AddressParser* v) { return std::make_unique<PreferencesToolAction>(v); }, 0, 0, -1,
         "PARSER", {}, nullptr},
        {"HelpMenuLink", [](AddressParser* v) { return std::make_unique<HelpMenuLink>(v); }, 0, 0, -1, nullptr,
         kHelpBase + QStringLiteral("kvo_sl_free_de/intro.ht%6D"), nullptr},
        {"HistoryMenuLink", [](AddressParser* v) { return std::make_unique<HistoryMenuLink>(v); }, 0, 0, -1, nullptr,
         QStringLiteral("http://www.example.org/karvelo_history.ht%6D"), nullptr},
        {"SampleAddressesLink2", [](AddressParser* v) { return std::make_unique<SampleAddressesLink2>(v); }, 0, 0, -1, nullptr,
         QStringLiteral("http://www.example.org/karvelo_adressen_beispiele_einstellungen.ht%6D"), nullptr},
        {"InternationalParsingToggle", [](AddressParser* v) { return std::make_unique<InternationalParsingToggle>(v); }, 0, 0, 1,
         nullptr, {}, nullptr},
        {"GermanParserChoiceAction", [](AddressParser* v) { return std::make_unique<GermanParserChoiceAction>(v); }, 0, 0, 0,
         nullptr, {}, nullptr},
        {"SampleAddressesLink", [](AddressParser* v) { return std::make_unique<SampleAddressesLink>(v); }, 0, 0, -1, nullptr,
         QStringLiteral("http://www.example.org/karvelo_adressen_beispiele_einstellungen.ht%6D"), nullptr},
        {"WelcomeDialogRunnable", [](AddressParser* v) { return std::make_unique<WelcomeDialogRunnable>(v); }, 0, 0, -1, nullptr,
         {}, "WELCOME"},
        {"FirstStepsTrayStarter", [](AddressParser* v) { return std::make_unique<FirstStepsTrayStarter>(v); }, 0, 0, -1, nullptr,
         {}, "FIRST_STEPS"},
        {"FirstStepsMenuAction", [](AddressParser* v) { return std::make_unique<FirstStepsMenuAction>(v); }, 0, 0, -1, nullptr,
         {}, "FIRST_STEPS"},
        {"ShowVideosAction", [](AddressParser* v) { return std::make_unique<ShowVideosAction>(v); }, 0, 0, -1, nullptr, {},
         "VIDEOS_"},
        {"VideosMenuAction", [](AddressParser* v) { return std::make_unique<VideosMenuAction>(v); }, 0, 0, -1, nullptr, {},
         "VIDEOS_"},
    };
    // Both live across the whole loop, so their counts grow from row to row and are compared by
    // difference.
    CountedExport exports;
    PreferenceAnswers answers;
    // Gives the clipboard handler something to capture. With an empty clipboard it would end in a
    // question instead of a parse.
    QGuiApplication::clipboard()->setText(QStringLiteral("Otto Kurz"));
    for (const auto& c : cases) {
        // The variant starts as the other one, so that a choice shows.
        m_plugin.store().setValue(QStringLiteral("parser.international.active"), c.international != 1);
        // The store was changed behind the view's back, so the check marks are brought into line
        // before the handler runs.
        view->updateParserLabel();
        const bool variantBefore = m_plugin.store().getBoolean(QStringLiteral("parser.international.active"));
        // The log, the export counter, the dialog list and the opener are shared by all rows.
        // Their state before the handler is noted here so that each row judges just what it added.
        const int runs = m_log->runs;
        const int exported = exports.count();
        const qsizetype dialogs = answers.opened().size();
        const qsizetype addresses = m_opener->addresses().size();
        view->setInputText(QStringLiteral("Anna Berg"), true);
        // The handler is a temporary that is gone at the end of this statement. Events still
        // waiting are then processed, so effects that were posted show up in the checks.
        c.make(view)->widgetSelected(SelectionEvent{});
        QCoreApplication::processEvents();
        EXPECT_EQ(m_log->runs - runs, c.runs) << c.name;
        EXPECT_EQ(exports.count() - exported, c.exports) << c.name;
        const bool variant = m_plugin.store().getBoolean(QStringLiteral("parser.international.active"));
        if (c.international < 0)
            EXPECT_EQ(variant, variantBefore) << c.name;
        else
            EXPECT_EQ(variant, c.international == 1) << c.name;
        // Checked in every row, touched or not: the menu item has to agree with the store.
        EXPECT_EQ(view->internationalParserItem()->isChecked(), variant) << c.name;
        // mid() cuts off the openings of earlier rows. What is left must be exactly the one node,
        // or nothing.
        EXPECT_EQ(answers.opened().mid(dialogs), c.node ? QStringList{QString::fromLatin1(c.node)} : QStringList()) << c.name;
        EXPECT_EQ(m_opener->addresses().mid(addresses), c.address.isNull() ? QStringList() : QStringList{c.address}) << c.name;
        EXPECT_EQ(openTrays(), c.tray ? QStringList{QString::fromLatin1(c.tray)} : QStringList()) << c.name;
        // openTrays() gives a separate list that lives for the whole loop, so closing tabs does
        // not disturb it. The pages must go, as the next row expects just its own and a menu item
        // would close a page that is already open.
        for (const QString& id : openTrays())
            view->getSideTrayArea()->closeTray(id);
    }
}

TEST_F(MainViewCommandsTest, HandlersOfAViewThatIsGoneDoNothing)
{
    AddressParser* view = open();
    // Built while the view is still there, as a menu or button would do. After the shell has
    // closed, each handler has to find out by itself that its view is gone.
    std::unique_ptr<ListenerBase> handlers[] = {std::make_unique<ParseAgainAction>(view), std::make_unique<ClearInputAction>(view),
                                                std::make_unique<HelpMenuLink>(view), std::make_unique<WelcomeMenuListener>(view),
                                                std::make_unique<ExchangeNameAndCompanyListener>(view)};
    m_window->closeShell();
    QCoreApplication::processEvents();
    ASSERT_EQ(m_window->getShell(), nullptr);
    ScopedDialogAnswers answers;
    for (const auto& handler : handlers)
        handler->widgetSelected(SelectionEvent{});
    // The chosen handlers would parse, open a help address or ask something, so the parse count,
    // the addresses and the dialogs are all checked for silence.
    EXPECT_EQ(m_log->runs, 0);
    EXPECT_TRUE(m_opener->addresses().isEmpty());
    EXPECT_EQ(answers.count(), 0);
}

TEST_F(MainViewCommandsTest, OnlyTheLanguageItemCheckedAfterTheClickSwitches)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AddressParser* view = open();
    // An item outside the menu, with its check mark set by hand. This allows a click that leaves
    // the item unchecked, the case in which the handler must do nothing.
    QAction item(nullptr);
    item.setCheckable(true);
    const struct {
        bool english;
        bool checked;
        QString stored; // null: the setting stays as it was
    } cases[] = {{true, false, QString()}, {true, true, QStringLiteral("en")}, {false, true, QStringLiteral("de")},
                 {false, false, QString()}};
    for (const auto& c : cases) {
        // "fr" is written by neither handler, so finding it afterwards proves that the setting was
        // left alone. It is set again in each row, as the row before may have stored "en" or "de".
        m_plugin.store().setValue(QStringLiteral("language"), QStringLiteral("fr"));
        item.setChecked(c.checked);
        std::unique_ptr<LanguageSwitchAction> action;
        if (c.english)
            action = std::make_unique<EnglishLanguageAction>(&item, view->field(k("City")), view);
        else
            action = std::make_unique<GermanLanguageAction>(&item, view->field(k("City")), view);
        ScopedDialogAnswers answers;
        action->widgetSelected(SelectionEvent{&item});
        EXPECT_EQ(answers.count(), c.checked ? 1 : 0) << c.english << c.checked;
        EXPECT_EQ(m_plugin.store().getString(QStringLiteral("language")),
                  c.stored.isNull() ? QStringLiteral("fr") : c.stored) << c.english << c.checked;
        // Looked at in the checked rows alone, since an unchecked one leaves the default locale
        // from an earlier row in place.
        if (c.checked)
            EXPECT_EQ(QLocale().language(), c.english ? QLocale::English : QLocale::German);
    }
    QLocale::setDefault(QLocale::system());
}

TEST_F(MainViewCommandsTest, TabMovesToTheNextFieldAndNoTabCharacterStays)
{
    AddressParser* view = open();
    activate();
    QLineEdit* first = view->field(k("First_Name"));
    first->setText(QStringLiteral("Anna"));
    first->setFocus();
    // Focus may arrive a little later than the call that asks for it. A key sent too early would
    // not test the move from this field.
    ASSERT_TRUE(QTest::qWaitFor([first]() { return first->hasFocus(); }));
    QTest::keyClick(first, Qt::Key_Tab);
    // The focus moves on and the text stays "Anna", so the key was used for moving and left no
    // character behind.
    EXPECT_TRUE(view->field(k("Last_Name"))->hasFocus());
    EXPECT_EQ(first->text(), QStringLiteral("Anna"));
    // Shift+Tab is the toolkit's way back, not the listener's.
    QTest::keyClick(view->field(k("Last_Name")), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(first->hasFocus());
    // A tab that comes in a paste is taken out.
    QGuiApplication::clipboard()->setText(QStringLiteral("\tBerg\t"));
    first->setCursorPosition(4);
    first->paste();
    EXPECT_EQ(first->text(), QStringLiteral("AnnaBerg"));
    // Four letters were added behind position 4, which gives 8. A cursor that still counted the
    // two removed tabs would stand at 10, beyond the end of the text.
    EXPECT_EQ(first->cursorPosition(), 8);
}

TEST_F(MainViewCommandsTest, ChangeLogItemOpensTheChangeLogWindow)
{
    open();
    QAction* changeLog = item("menuChangeLog");
    ASSERT_NE(changeLog, nullptr);
    EXPECT_TRUE(changeLog->isEnabled());
    EXPECT_EQ(changeLog->text(), AddressParserMessages::getString(QStringLiteral("AddressParser_ChangeLog")));
    // Beside the About box, at the end of the Help menu.
    const QList<QAction*> help = m_window->getShell()->findChild<QMenu*>(QStringLiteral("helpMenu"))->actions();
    // At least two entries are needed, as the next line reads the last but one.
    ASSERT_GE(help.size(), 2);
    EXPECT_EQ(help.at(help.size() - 2)->objectName(), QStringLiteral("menu_about"));
    EXPECT_EQ(help.last(), changeLog);

    changeLog->trigger();
    // The window is reached through the class and not through the view. Each pointer is asserted
    // before the next line follows it.
    ChangeLogDialog* log = ChangeLogDialog::instance();
    ASSERT_NE(log, nullptr);
    ASSERT_NE(log->getWindow(), nullptr);
    EXPECT_TRUE(log->getWindow()->isVisible());
    EXPECT_EQ(log->getWindow()->windowTitle(), AddressParserMessages::getString(QStringLiteral("ChangeLogDialog_Change_Log")));
    EXPECT_EQ(log->getText()->toPlainText(), ChangeLogDialog::loadText());
    // Again: the same window.
    QWidget* window = log->getWindow();
    // Opened this time through the view's method instead of the menu item. The unchanged window
    // pointer shows that no second window was made.
    m_window->getView()->showChangeLog();
    EXPECT_EQ(log->getWindow(), window);
    // Closed by hand, as the change log is held by its class and not by this fixture; the events
    // are processed so that closing is done before TearDown.
    window->close();
    QCoreApplication::processEvents();
}

TEST_F(MainViewCommandsTest, DemoItemOpensOneWindowOnTheShell)
{
    open();
    QAction* demo = item("menu_demo");
    ASSERT_NE(demo, nullptr);
    EXPECT_TRUE(demo->isEnabled());
    demo->trigger();
    // The second click has to reuse the window of the first one, so the search below finds one
    // widget and not two. Searching under the shell also shows that the window belongs to it and
    // ends with it.
    demo->trigger();
    const QList<QWidget*> windows = m_window->getShell()->findChildren<QWidget*>(QStringLiteral("browserWindow"));
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows.first()->isVisible());
    EXPECT_EQ(windows.first()->windowTitle(), AddressParserMessages::getString(QStringLiteral("AddressParser_Demo_Karvelo")));
}

TEST_F(MainViewCommandsTest, CommandsWithoutAnItemOfTheirOwn)
{
    AddressParser* view = open();
    {
        CountedExport exports;
        // Exports what the form holds: one export is counted and no parse has run.
        view->exportNow();
        EXPECT_EQ(exports.count(), 1);
        EXPECT_EQ(m_log->runs, 0);
    }
    view->setInputText(QStringLiteral("Hello\nAnna"), true);
    view->colourInput({QStringLiteral("Hello")});
    // One of the two words was named, so exactly one range is coloured. Clearing takes away the
    // colour and must leave the text with its line break as it was.
    ASSERT_EQ(view->getDataInput()->styleRanges().size(), 1);
    view->clearInputStyles();
    EXPECT_TRUE(view->getDataInput()->styleRanges().isEmpty());
    EXPECT_EQ(view->getDataInput()->getText(), QStringLiteral("Hello\nAnna"));

    // The view's own openers open a page and only select it when it is open.
    view->openVideosTray();
    view->openFirstStepsTray();
    // The pages stand in the order in which they were opened, with the videos first, so the
    // indexes below are 0 for the videos and 1 for the first steps.
    EXPECT_EQ(openTrays(), (QStringList{QStringLiteral("VIDEOS_"), QStringLiteral("FIRST_STEPS")}));
    view->openVideosTray();
    EXPECT_EQ(openTrays(), (QStringList{QStringLiteral("VIDEOS_"), QStringLiteral("FIRST_STEPS")}));
    EXPECT_EQ(view->getSideTrayArea()->tabFolder()->currentIndex(), 0);
    view->openFirstStepsTray();
    EXPECT_EQ(view->getSideTrayArea()->tabFolder()->currentIndex(), 1);
}

} // namespace
