/*
 * Runs the settings dialog on its real tree and on small trees of recording pages. Pages are made
 * by a factory from the class name in their node, and only when the node is shown. On OK the
 * dialog asks the made pages in tree order and stops at the first refusal or exception; if all
 * agree, it saves the store and closes. The owner hears of the OK in either case. The last
 * selected node, the page classes and the help opener are static, so tests must set or clear them
 * themselves.
 */
#include "FakeApplicationQuery.h"

#include "addressparser/IPlugin.h"
#include "addressparser/LinkSettings.h"
#include "addressparser/PluginHolder.h"
#include "platform/Platform.h"
#include "platform/RecordingUrlOpener.h"

#include "addressparser/preferences/PreferenceDialogOwner.h"
#include "addressparser/preferences/PreferenceHelp.h"
#include "addressparser/preferences/PreferenceTree.h"
#include "addressparser/preferences/PreferencePageFactory.h"
#include "addressparser/preferences/PreferencesDialog.h"
#include "TestSupport.h"
#include "util/KvException.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTreeWidget>

namespace {

// A page that records when it is asked and answers as the test says.
class RecordingPage : public PreferencePage {
public:
    // Throw lets performOk leave by an exception, which the dialog must handle differently from a
    // plain refusal.
    enum class Answer { Yes, No, Throw };
    // Static because the pages are made and owned inside the dialog. It gives one common order
    // over all pages and is cleared in SetUp.
    static inline QStringList asked;
    static inline QStringList helped;

    RecordingPage(QString name, Answer answer) : m_name(std::move(name)), m_answer(answer) {}
    bool performOk() override
    {
        // Noted before the answer is given, so a page that refuses or throws is in the list as
        // well.
        asked << m_name;
        if (m_answer == Answer::Throw)
            throw KvException(QStringLiteral("page broke"));
        return m_answer == Answer::Yes;
    }
    // The page name makes the help name: SecondPage asks for SecondPage.htm.
    void performHelp() override { PreferenceHelp::openHelpPage(m_name + QStringLiteral(".htm")); }

protected:
    QWidget* createContents(QWidget* parent) override { return new QWidget(parent); }

private:
    QString m_name;
    Answer m_answer;
};

// Notes what the dialog tells its owner, so a test can check the node passed on and how often the
// tray was refreshed.
class RecordingOwner : public PreferenceDialogOwner {
public:
    QStringList refreshed;
    int trayRefreshes = 0;
    // A null id is written as a visible mark, since QString compares null and empty as equal and
    // the two could not be told apart in the list.
    void refreshSettings(const QString& nodeId) override { refreshed << (nodeId.isNull() ? QStringLiteral("<null>") : nodeId); }
    void refreshTrayState() override { ++trayRefreshes; }
};

// Copies name and answer into the lambda, because the page is made later, when the dialog shows
// its node. Tests use the same names again with other answers, so the newest registration has to
// win.
void registerPage(const QString& name, RecordingPage::Answer answer)
{
    PreferencePageFactory::registerClass(name, [name, answer]() { return std::make_unique<RecordingPage>(name, answer); });
}

// Builds first with second below it, and next to them a third node that the tests do not open. It
// uses the class FirstPage too, so if an unopened page were asked on OK, FirstPage would appear
// twice in the list.
std::unique_ptr<PreferenceManager> twoPageTree(RecordingPage::Answer first, RecordingPage::Answer second)
{
    registerPage(QStringLiteral("FirstPage"), first);
    registerPage(QStringLiteral("SecondPage"), second);
    auto manager = std::make_unique<PreferenceManager>();
    PreferenceNode* a = manager->addToRoot(std::make_unique<PreferenceNode>(QStringLiteral("first"), QStringLiteral("First"), QStringLiteral("FirstPage")));
    a->add(std::make_unique<PreferenceNode>(QStringLiteral("second"), QStringLiteral("Second"), QStringLiteral("SecondPage")));
    // Its page is not made, so it must not show up among the pages asked.
    manager->addToRoot(std::make_unique<PreferenceNode>(QStringLiteral("never"), QStringLiteral("Never"), QStringLiteral("FirstPage")));
    return manager;
}

// Holds what the dialogs point to. These members outlive a dialog created in a test body, as the
// fixture is destroyed after the body has ended.
class PreferenceDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecordingPage::asked.clear();
        // Without this a dialog would open at the node left by an earlier test, and the checks on
        // the made pages would depend on the order of the tests.
        PreferenceDialogBase::setLastSelectedNode(QString());
    }
    PreferenceStore store;
    RecordingOwner owner;
    // The targets are given as VCard, then Outlook, which is not the order in which the tree shows
    // them.
    FakeApplicationQuery registry{{FakeApplicationQuery::target(QStringLiteral("VCard")),
                                   FakeApplicationQuery::target(QStringLiteral("Outlook"))}};
};

// Reads the texts of one level of the tree: the children of the given item, or the top level if
// the item is null.
QStringList itemTexts(QTreeWidgetItem* parent, QTreeWidget* tree)
{
    QStringList out;
    const int n = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < n; ++i)
        out << (parent ? parent->child(i) : tree->topLevelItem(i))->text(0);
    return out;
}

TEST_F(PreferenceDialogTest, TreeIsExpandedInInsertionOrderWithTheTargetsUnderApplications)
{
    PreferencesDialog dialog(nullptr, PreferenceTree::build(&registry), &owner);
    dialog.createWindow();
    QTreeWidget* tree = dialog.treeControl();
    EXPECT_EQ(itemTexts(nullptr, tree),
              (QStringList{"Proxy", "Parser Settings", "Applications", "HotKey / Capture", "Import", "User Address"}));
    EXPECT_EQ(itemTexts(tree->topLevelItem(1), tree),
              (QStringList{"Separator", "Text Removal", "Adress Format", "Salutation", "User Defined Fields"}));
    QTreeWidgetItem* applications = tree->topLevelItem(2);
    // The application targets are the exception to insertion order: they come out sorted by name,
    // Outlook before VCard.
    EXPECT_EQ(itemTexts(applications, tree), (QStringList{"Outlook", "VCard"}));
    EXPECT_TRUE(tree->topLevelItem(1)->isExpanded());
    EXPECT_TRUE(applications->isExpanded());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
    EXPECT_GE(dialog.minimumWidth(), 400);
    EXPECT_GE(dialog.minimumHeight(), 400);
    EXPECT_EQ(dialog.helpButton()->text(), QStringLiteral("&Help"));
}

TEST_F(PreferenceDialogTest, OpensAtTheRememberedNodeAndAnUnknownIdAtTheFirstRoot)
{
    // One opening of the dialog. With setIt false, the remembered node stays as the round before
    // left it.
    struct Case {
        QString given;
        bool setIt;
        QString shown;
    };
    // The order of the rows matters: the second one sets nothing and expects the node remembered
    // from the first.
    const QList<Case> cases{
        {QStringLiteral("hotKeyPreference"), true, QStringLiteral("hotKeyPreference")},
        {QString(), false, QStringLiteral("hotKeyPreference")}, // no id: the one remembered
        {QStringLiteral("IMPORT"), true, QStringLiteral("IMPORT")},
        {QStringLiteral("userDefinedFieldPreference"), true, QStringLiteral("userDefinedFieldPreference")},
        {QStringLiteral("noSuchNode"), true, QStringLiteral("proxyPreference")},
    };
    for (const Case& c : cases) {
        if (c.setIt)
            PreferenceDialogBase::setLastSelectedNode(c.given);
        // A new dialog for each round, so that the remembered node can pass from one to the next
        // only through the static value.
        PreferencesDialog dialog(nullptr, PreferenceTree::build(&registry), &owner);
        dialog.createWindow();
        // The id of the node is read next, so a missing node ends the test here.
        ASSERT_NE(dialog.getCurrentNode(), nullptr);
        EXPECT_EQ(dialog.getCurrentNode()->getId(), c.shown) << c.given.toStdString();
        // Only the page shown first is made.
        int made = 0;
        // Goes over the whole tree and counts nodes that hold a page. The result 1 shows that the
        // others wait until they are opened.
        for (PreferenceNode* node : dialog.getPreferenceManager()->preOrder())
            made += node->getPage() ? 1 : 0;
        EXPECT_EQ(made, 1);
    }
}

TEST_F(PreferenceDialogTest, OpensThroughTheDialogSeamAndNamesPagesByClass)
{
    // Answers the modal dialog with Rejected, so openModal returns without waiting for a user.
    ScopedDialogAnswers answers(QDialog::Rejected);
    PreferenceDialogBase::setLastSelectedNode(QStringLiteral("hotKeyPreference"));
    PreferencesDialog dialog(nullptr, PreferenceTree::build(&registry), &owner);
    EXPECT_EQ(dialog.openModal(), QDialog::Rejected);
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.requests().front().kind, QStringLiteral("preferences"));
    // The dialog was built down to its current node although the seam answered in place of the
    // user.
    EXPECT_EQ(dialog.currentNodeId(), QStringLiteral("hotKeyPreference"));
    // The object name of the page is its class name, not the id of its node.
    EXPECT_EQ(dialog.getCurrentPage()->objectName(), QStringLiteral("HotkeyPreferencePage"));
}

TEST_F(PreferenceDialogTest, FindNodeMatchingWalksChildrenFirst)
{
    // Parent and child share the id dup, so the label of the result tells which of the two is
    // looked at first.
    auto manager = std::make_unique<PreferenceManager>();
    PreferenceNode* outer = manager->addToRoot(std::make_unique<PreferenceNode>(QStringLiteral("dup"), QStringLiteral("outer"), QString()));
    outer->add(std::make_unique<PreferenceNode>(QStringLiteral("dup"), QStringLiteral("inner"), QString()));
    PreferencesDialog dialog(nullptr, std::move(manager), &owner);
    ASSERT_NE(dialog.findNodeMatching(QStringLiteral("dup")), nullptr);
    // The inner node wins, so the search goes into the children before it compares the node
    // itself.
    EXPECT_EQ(dialog.findNodeMatching(QStringLiteral("dup"))->getLabelText(), QStringLiteral("inner"));
    EXPECT_EQ(dialog.findNodeMatching(QString()), nullptr);
    EXPECT_EQ(dialog.findNodeMatching(QStringLiteral("none")), nullptr);
    dialog.createWindow();
    // A node that is not part of the dialog's tree. Showing it, or null, must fail and leave the
    // current node as it was.
    PreferenceNode foreign(QStringLiteral("foreign"), QStringLiteral("Foreign"), QString());
    PreferenceNode* before = dialog.getCurrentNode();
    EXPECT_FALSE(dialog.showPage(&foreign));
    EXPECT_FALSE(dialog.showPage(nullptr));
    EXPECT_EQ(dialog.getCurrentNode(), before);
}

TEST_F(PreferenceDialogTest, OkAsksMadePagesInPreOrderAndStopsAtTheFirstNo)
{
    PreferencesDialog dialog(nullptr, twoPageTree(RecordingPage::Answer::No, RecordingPage::Answer::Yes), &owner);
    dialog.createWindow();
    dialog.show();
    // Opens the second page so that both are made. It would answer Yes, so its absence from the
    // list below is due to the refusal of the first.
    ASSERT_TRUE(dialog.showPage(dialog.findNodeMatching(QStringLiteral("second"))));
    dialog.okButton()->click();
    // The parent comes before its child in pre-order. Its No ends the round, and the second page
    // is not asked.
    EXPECT_EQ(RecordingPage::asked, QStringList{"FirstPage"});
    EXPECT_TRUE(dialog.isVisible());
    // The refused OK leaves its own result code, though the dialog stays open and OK can be
    // pressed again.
    EXPECT_EQ(dialog.result(), PreferenceDialogBase::FAILED);
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    // The owner is told the node shown at that moment, even though the OK was refused.
    EXPECT_EQ(owner.refreshed, QStringList{"second"});
    EXPECT_EQ(owner.trayRefreshes, 1);
}

TEST_F(PreferenceDialogTest, AllPagesAgreeingCloseTheDialogAndSaveTheStore)
{
    testsupport::ScopedWorkDir dir;
    // The store needs a file name to be saved. The scoped folder keeps that file apart from other
    // tests.
    store.setFileName(dir.filePath(QStringLiteral("prefs.ini")));
    // Leaves an unsaved change in the store, so that needsSaving turning false is a result of the
    // OK.
    store.setValue(QStringLiteral("changed"), true);
    PreferencesDialog dialog(nullptr, twoPageTree(RecordingPage::Answer::Yes, RecordingPage::Answer::Yes), &owner);
    // The dialog saves the store it is given here; the other OK tests pass none.
    dialog.setPreferenceStore(&store);
    dialog.createWindow();
    dialog.show();
    dialog.showPage(dialog.findNodeMatching(QStringLiteral("second")));
    dialog.okButton()->click();
    // Both pages were opened and agree, so both are asked, the parent first.
    EXPECT_EQ(RecordingPage::asked, (QStringList{"FirstPage", "SecondPage"}));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(store.fileName()));
    EXPECT_FALSE(store.needsSaving());
    EXPECT_EQ(owner.refreshed, QStringList{"second"});
}

TEST_F(PreferenceDialogTest, AThrowingPageIsReportedAndKeepsTheDialogOpen)
{
    // Catches the error message the dialog raises, which would otherwise wait for a user.
    ScopedDialogAnswers answers;
    PreferencesDialog dialog(nullptr, twoPageTree(RecordingPage::Answer::Throw, RecordingPage::Answer::Yes), &owner);
    dialog.createWindow();
    dialog.show();
    dialog.showPage(dialog.findNodeMatching(QStringLiteral("second")));
    dialog.okButton()->click();
    // The exception ends the round as a refusal does, so the second page is not asked.
    EXPECT_EQ(RecordingPage::asked, QStringList{"FirstPage"});
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.requests().front().kind, QStringLiteral("error"));
    // The text of the exception is passed on in the details of the message.
    EXPECT_TRUE(answers.requests().front().details.contains(QStringLiteral("page broke")));
    EXPECT_TRUE(dialog.isVisible());
    // The OK button works again after the failure, so the user can correct the page and repeat.
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    // The owner is refreshed after an exception as well, so this step must not depend on the pages
    // having succeeded.
    EXPECT_EQ(owner.refreshed, QStringList{"second"});
    EXPECT_EQ(owner.trayRefreshes, 1);
}

TEST_F(PreferenceDialogTest, AnInvalidPageDisablesOkAndCannotBeLeft)
{
    PreferencesDialog dialog(nullptr, twoPageTree(RecordingPage::Answer::Yes, RecordingPage::Answer::Yes), &owner);
    dialog.createWindow();
    PreferencePage* first = dialog.getCurrentPage();
    ASSERT_NE(first, nullptr);
    // The message and the valid state are separate: the text goes to the message label, while
    // setValid below decides about the OK button.
    first->setErrorMessage(QStringLiteral("wrong"));
    first->setValid(false);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_EQ(dialog.messageLabel()->text(), QStringLiteral("wrong"));
    QTreeWidgetItem* secondItem = dialog.treeControl()->topLevelItem(0)->child(0);
    // Selecting another item in the tree is refused while the page is invalid.
    dialog.treeControl()->setCurrentItem(secondItem);
    EXPECT_EQ(dialog.getCurrentPage(), first);
    // The selection has to be put back as well, or the tree would mark the second node while the
    // first page is still shown.
    EXPECT_EQ(dialog.treeControl()->currentItem(), dialog.treeControl()->topLevelItem(0));
    // Making the page valid frees the OK button at once, and the same selection as before now goes
    // through.
    first->setValid(true);
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    dialog.treeControl()->setCurrentItem(secondItem);
    EXPECT_EQ(dialog.getCurrentNode()->getId(), QStringLiteral("second"));
}

TEST_F(PreferenceDialogTest, HelpButtonOpensTheHelpOfTheShownPage)
{
    QStringList opened;
    PreferenceHelp::setOpener([&opened](const QString& page) { opened << page; });
    PreferencesDialog dialog(nullptr, twoPageTree(RecordingPage::Answer::Yes, RecordingPage::Answer::Yes), &owner);
    dialog.createWindow();
    // Moves away from the first page, so that the name received shows whose help is opened.
    dialog.showPage(dialog.findNodeMatching(QStringLiteral("second")));
    dialog.helpButton()->click();
    // Removed before the check, because the opener is static and refers to the local list.
    PreferenceHelp::setOpener(nullptr);
    EXPECT_EQ(opened, QStringList{"SecondPage.htm"});
}

// The application as the help routine asks it for the settings.
struct StorePlugin : IPlugin {
    // Not owned; the test sets it to the store of the fixture, which outlives this object.
    PreferenceStore* store = nullptr;
    // The function returns a reference and there is no registry to give, so a call ends in an
    // exception.
    ImageRegistry& getImageRegistry() override { throw KvException(QStringLiteral("unused")); }
    void refreshHotKeyState() override {}
    void refreshUserDefinedFields() override {}
    PreferenceStore* getPreferenceStore() override { return store; }
    bool savePreferenceStore() override { return true; }
    void refreshUserDefinedFields(bool) override {}
    IMainWindow* getWindow() override { return nullptr; }
};

// Follows a help request from the button to the address handed to the opener. That address is put
// together from the site in the store, a fixed path, a folder chosen by language and the page
// name.
TEST_F(PreferenceDialogTest, HelpOfAPageGoesToTheOnlineHelpInTheInterfaceLanguage)
{
    class ParserHelpPage : public PreferencePage {
    public:
        void performHelp() override { PreferenceHelp::openHelpPage(QStringLiteral("pref_parser_settings.htm")); }

    protected:
        QWidget* createContents(QWidget* parent) override { return new QWidget(parent); }
    };
    PreferencePageFactory::registerClass(QStringLiteral("ParserHelpPage"), []() { return std::make_unique<ParserHelpPage>(); });
    auto opener = std::make_shared<RecordingUrlOpener>();
    // The recording opener takes the addresses in place of a browser. It is set back at the end of
    // the test.
    Platform::setUrlOpener(opener);
    testsupport::ScopedWorkDir dir;
    StorePlugin plugin;
    plugin.store = &store;
    // The slot as this test needs it, and back as it was after it.
    struct HeldPlugin {
        IPlugin* before;
        // Puts the plugin in the slot and keeps the one that was there.
        explicit HeldPlugin(IPlugin* plugin) : before(PluginHolder::replaceForTesting(plugin)) {}
        // A destructor, so the slot is also restored if an assertion leaves the test early. The
        // object is declared after the plugin and is destroyed before it, so the slot does not
        // point to a dead plugin.
        ~HeldPlugin() { PluginHolder::replaceForTesting(before); }
    } held(&plugin);
    store.setValue(LinkSettings::HELP_SITE_KEY, QStringLiteral("http://help.example.org"));
    const QString base = QStringLiteral("http://help.example.org/orv2bo/help/topic/karvelo/html/");

    auto manager = std::make_unique<PreferenceManager>();
    manager->addToRoot(std::make_unique<PreferenceNode>(QStringLiteral("PARSER"), QStringLiteral("Parser"), QStringLiteral("ParserHelpPage")));
    PreferencesDialog dialog(nullptr, std::move(manager), &owner);
    dialog.createWindow();
    // The second value has blanks around it and capital letters, yet must lead to the German
    // folder: the language is trimmed and compared without regard to case.
    for (const auto& [language, folder] : {std::pair{"en", "kvo_sl_free_en"}, std::pair{" DE ", "kvo_sl_free_de"}}) {
        // Changed while the dialog is open, so the language has to be read again on each help
        // request.
        store.setValue(QStringLiteral("language"), QString::fromLatin1(language));
        dialog.helpButton()->click();
        // Takes the newest address. On an empty list the index is -1, for which value gives an
        // empty string, so the check fails without a crash.
        EXPECT_EQ(opener->addresses().value(opener->addresses().size() - 1),
                  base + QString::fromLatin1(folder) + QStringLiteral("/pref_parser_settings.ht%6D"));
    }
    // Two clicks give two addresses, so one request does not open the page twice.
    EXPECT_EQ(opener->addresses().size(), 2);
    Platform::setUrlOpener(nullptr);
}

} // namespace
