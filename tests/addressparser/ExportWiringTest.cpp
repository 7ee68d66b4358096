/*
 * Drives the shell with its export joined, against a fake plugin, and checks what a user would
 * see: the card viewer, the notices, the export selector and the side tray. Settings go into the
 * plugin's store, either before open() or followed by refreshFromSettings(). Exports run as jobs
 * of the window's progress manager, so the tests wait for the running jobs to reach zero and for a
 * recorded notice. Teardown lets jobs end and closes card viewers before the window goes. The job
 * row test needs no window: it installs and uninstalls the wiring itself.
 */
#include "ShellTestSupport.h"
#include "TestSupport.h"
#include "WaitUntil.h"

#include "addressparser/AddressParser.h"
#include "addressparser/ExportWiring.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/ShellExportHost.h"
#include "addressparser/SideTrayArea.h"
#include "addressparser/export/ApplicationProgressBar.h"
#include "addressparser/export/ExportSelector.h"
#include "util/ExportException.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/ProgressStopBar.h"
#include "viewutils/ProgressThreadRunner.h"
#include "viewutils/ProgressThreadManager.h"
#include "viewutils/TextViewerShell.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace shelltest;

namespace {

// The whole shell runs here: give its jobs more time than the default.
bool waitUntil(const std::function<bool()>& done)
{
    // The qualified name is needed: an unqualified call would find this one-argument wrapper first
    // and not compile.
    return testsupport::waitUntil(done, 10000);
}

TextViewerShell* openCardViewer()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // topLevelWidgets() lists hidden widgets too, so the visibility test leaves out a closed
        // shell that still awaits its deletion.
        if (w->windowTitle() == QStringLiteral("VCard") && w->isVisible()) {
            if (auto* viewer = w->findChild<TextViewerShell*>(QString(), Qt::FindDirectChildrenOnly))
                return viewer;
        }
    }
    return nullptr;
}

// The expectations are tied to this text: last name "Meier", "Meier;Hans" in the card, and an
// e-mail address that differs from the one typed as a correction.
const QString kSignature = QStringLiteral(
    "Hans Meier\n"
    "Meier Maschinenbau GmbH\n"
    "Hauptstraße 12\n"
    "80331 München\n"
    "E-Mail: hans.meier@meier-maschinenbau.de");

// The shell with the export joined as the program joins it: the host
// installed and the registry filled before the main window exists.
class ExportWiringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window = openJoinedWindow(m_plugin, m_host);
    }
    void TearDown() override
    {
        // A running job still reports to the window's progress manager, so the window is closed
        // only after the jobs have had time to end.
        waitUntil([this]() { return m_window->getProgressManager()->countRunningJobs() == 0; });
        while (TextViewerShell* viewer = openCardViewer()) {
            // QPointer turns null when the widget is deleted, so the wait ends with the shell
            // really gone and not merely hidden. The viewer pointer must not be used after
            // close().
            QPointer<QWidget> shell = viewer->getShell();
            viewer->close();
            waitUntil([&]() { return shell.isNull(); });
        }
        closeJoinedWindow(m_window, m_host);
    }

    AddressParser* open()
    {
        m_window->show();
        return m_window->getView();
    }
    QAction* exportMenuItem()
    {
        // Found by its shortcut and not its text, so the interface language does not matter. Null
        // if no action carries Ctrl+E.
        for (QAction* action : m_window->getShell()->findChildren<QAction*>()) {
            if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_E))
                return action;
        }
        return nullptr;
    }
    // Waits for the exports to end and for their notices.
    void waitForExport(ScopedDialogAnswers& answers)
    {
        // Zero running jobs is also true before an export starts, hence the notice is required as
        // well. The count covers the whole life of `answers`, so each export needs a fresh object;
        // one notice from before would satisfy the wait too early.
        ASSERT_TRUE(waitUntil([&]() {
            return m_window->getProgressManager()->countRunningJobs() == 0 && answers.count() >= 1;
        }));
    }

    // Members are destroyed in reverse order: the window first, then the host, the plugin and last
    // the work directory, so each outlives what was built after it.
    testsupport::ScopedWorkDir m_dir;
    FakePlugin m_plugin;
    std::unique_ptr<ShellExportHost> m_host;
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(ExportWiringTest, ExportOfTheParsedFormShowsTheCardInTheViewer)
{
    m_plugin.store().setValue(QStringLiteral("app.VCard.enabled"), true);
    m_plugin.store().setValue(QStringLiteral("vcard.call_program.enabled"), false);
    AddressParser* view = open();
    ExportSelector* selector = ExportWiring::selectorOf(*view);
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->combo()->count(), 1);
    EXPECT_EQ(selector->combo()->currentText(), QStringLiteral("VCard"));

    // The Export button and the menu item (Ctrl+E) both export what the
    // form holds, a correction by the user included.
    struct Case {
        const char* how;
        std::function<void()> press;
    } cases[] = {
        {"button", [&]() { selector->exportButton()->click(); }},
        {"menu", [&]() { exportMenuItem()->trigger(); }},
    };
    // Checked before the loop because the menu case calls trigger() on the result directly.
    ASSERT_NE(exportMenuItem(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ScopedDialogAnswers answers;
        view->setInputText(kSignature, true);
        view->parseInput(false);
        // Proves that the parse has filled the form before a field is overwritten.
        ASSERT_EQ(view->field(QStringLiteral("AddressVO_Last_Name"))->text(), QStringLiteral("Meier"));
        // Typed after the parse, which fills the fields. The card must then hold this address and
        // not the one in the signature, which shows that the export reads the form and not the
        // input text.
        view->field(QStringLiteral("AddressVO_Email"))->setText(QStringLiteral("einkauf@meier-maschinenbau.de"));
        EXPECT_EQ(m_window->getProgressManager()->getJobCount(), 0) << "no export before Export is pressed";
        c.press();
        waitForExport(answers);
        TextViewerShell* viewer = openCardViewer();
        ASSERT_NE(viewer, nullptr);
        const QString card = viewer->getTextWidget()->toPlainText();
        EXPECT_TRUE(card.startsWith(QStringLiteral("BEGIN:VCARD"))) << card.toStdString();
        // The name line of a vCard puts the family name before the given name, separated by a
        // semicolon.
        EXPECT_TRUE(card.contains(QStringLiteral("Meier;Hans"))) << card.toStdString();
        EXPECT_TRUE(card.contains(QStringLiteral("Meier Maschinenbau GmbH"))) << card.toStdString();
        EXPECT_TRUE(card.contains(QStringLiteral("EMAIL;PREF;INTERNET:einkauf@meier-maschinenbau.de"))) << card.toStdString();
        EXPECT_EQ(answers.requests().last().text, QStringLiteral("The Contact was exported."));
        // The first pass must leave no viewer behind, or openCardViewer() could return the old
        // card in the second pass.
        QPointer<QWidget> shell = viewer->getShell();
        viewer->close();
        ASSERT_TRUE(waitUntil([&]() { return shell.isNull(); }));
        // getJobCount() includes finished jobs, so without this the zero check of the second pass
        // would fail on the first pass's job.
        m_window->getProgressManager()->removeFinishedJobs();
    }
}

TEST_F(ExportWiringTest, ExportImmediatelyExportsOnlyParsesThatAskForIt)
{
    m_plugin.store().setValue(QStringLiteral("app.VCard.enabled"), true);
    // The setting alone starts nothing: the argument of parseInput() decides too, with false
    // giving no job and true giving an export.
    m_plugin.store().setValue(QStringLiteral("export.immediately"), true);
    AddressParser* view = open();
    view->setInputText(kSignature, true);

    // Enter in the separator box parses without export.
    view->parseInput(false);
    // Lets an export that was merely queued come to light before the job count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_window->getProgressManager()->getJobCount(), 0);
    EXPECT_EQ(openCardViewer(), nullptr);

    ScopedDialogAnswers answers;
    view->parseInput(true);
    waitForExport(answers);
    TextViewerShell* viewer = openCardViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->getTextWidget()->toPlainText().contains(QStringLiteral("Meier;Hans")));
}

TEST_F(ExportWiringTest, SelectorFollowsTheEnabledTargetsAndSavesItsIndex)
{
    AddressParser* view = open();
    ExportSelector* selector = ExportWiring::selectorOf(*view);
    ASSERT_NE(selector, nullptr);
    // With no target enabled the list is empty and greyed out, yet the menu item can still be
    // triggered and answers with a notice.
    EXPECT_EQ(selector->combo()->count(), 0);
    EXPECT_FALSE(selector->combo()->isEnabled());
    {
        ScopedDialogAnswers answers;
        exportMenuItem()->trigger();
        // No wait here: the notice is recorded by the time trigger() returns, and no job is made.
        ASSERT_EQ(answers.count(), 1);
        EXPECT_TRUE(answers.requests()[0].text.contains(QStringLiteral("No export target is enabled")));
        EXPECT_EQ(m_window->getProgressManager()->getJobCount(), 0);
    }
    view->saveViewState();
    // An empty combo box has the current index -1, and that is what gets stored. After the refresh
    // below the single entry sits in row 0, so the stored value becomes 0.
    EXPECT_EQ(m_plugin.store().getInt(QStringLiteral("export_index")), -1);

    // A settings page enabled a target and asked the view to refresh.
    m_plugin.store().setValue(QStringLiteral("app.VCard.enabled"), true);
    view->refreshFromSettings(false);
    ASSERT_EQ(selector->combo()->count(), 1);
    EXPECT_TRUE(selector->combo()->isEnabled());
    view->saveViewState();
    EXPECT_EQ(m_plugin.store().getInt(QStringLiteral("export_index")), 0);
}

TEST_F(ExportWiringTest, ExportTrayOpensInTheSideTrayAndClearsItsCheckWhenClosed)
{
    m_plugin.store().setValue(QStringLiteral("app.VCard.enabled"), true);
    AddressParser* view = open();
    ExportSelector* selector = ExportWiring::selectorOf(*view);
    ASSERT_NE(selector, nullptr);
    SideTrayArea* area = view->getSideTrayArea();
    QAction* showTray = selector->showTrayAction();

    showTray->trigger();
    ASSERT_TRUE(area->isTrayOpen(QStringLiteral("ExportTrayID")));
    EXPECT_EQ(area->tabFolder()->tabText(0), QStringLiteral("Export Settings"));
    bool saysNone = false;
    for (QLabel* label : area->tabFolder()->findChildren<QLabel*>())
        saysNone = saysNone || label->text() == QStringLiteral("No Export Settings available");
    EXPECT_TRUE(saysNone);

    // Closed from the tray's side, the menu's check follows.
    area->closeTray(QStringLiteral("ExportTrayID"));
    EXPECT_FALSE(area->isTrayOpen(QStringLiteral("ExportTrayID")));
    // A check left set would make the next trigger() clear it, and the tray would stay shut
    // instead of opening.
    EXPECT_FALSE(showTray->isChecked());
    showTray->trigger();
    EXPECT_TRUE(area->isTrayOpen(QStringLiteral("ExportTrayID")));
    showTray->trigger();
    EXPECT_FALSE(area->isTrayOpen(QStringLiteral("ExportTrayID")));
}

TEST_F(ExportWiringTest, ProgressBarOfTheJobsCarriesTheParserModeLabel)
{
    AddressParser* view = open();
    auto* bar = view->getShell()->findChild<ApplicationProgressBar*>();
    ASSERT_NE(bar, nullptr);
    // Compares pointers: the bar must carry the view's own label, so that a later change of its
    // text shows there too.
    EXPECT_EQ(bar->getLabel(), view->parserModeLabel());
    EXPECT_EQ(view->parserModeLabel()->text(), QStringLiteral("GER|AUTO-Schema"));
}

} // namespace

namespace {

// The rows of the progress view open the export's own job dialogs.
TEST(ExportWiringJobRowTest, DataAndErrorButtonsOpenTheExportDialogs)
{
    // No fixture does this here, so the test installs the wiring itself and takes it away at the
    // end, leaving nothing behind for other tests.
    ExportWiring::install();
    auto job = std::make_shared<ProgressThreadRunner>(nullptr, nullptr, QStringLiteral("VCard (now)"), QStringLiteral("Anna"));
    // The job is never run; the failure is set by hand to give the error button something to show.
    job->setFailure(std::make_shared<ExportException>(QStringLiteral("failed")));
    {
        ScopedDialogAnswers answers;
        // The inner block destroys the bar and the answers before the wiring is uninstalled.
        ProgressStopBar bar(nullptr, job);
        bar.dataButton()->getButton()->click();
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.requests().at(0).kind, QStringLiteral("exportData"));
        EXPECT_EQ(answers.requests().at(0).title, QStringLiteral("VCard (now)"));
        bar.errorButton()->getButton()->click();
        // The error dialog is waited for, while the data dialog is expected as soon as its click
        // returns.
        ASSERT_TRUE(waitUntil([&]() { return answers.count() == 2; }));
        EXPECT_EQ(answers.requests().at(1).title, QStringLiteral("Error"));
        EXPECT_EQ(answers.requests().at(1).details, QStringLiteral("failed"));
    }
    ExportWiring::uninstall();
}

} // namespace
