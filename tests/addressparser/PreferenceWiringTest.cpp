// The preference dialog and the integration wizard as the main view opens them.
#include "ShellTestSupport.h"
#include "TestSupport.h"
#include "WaitUntil.h"

#include "addressparser/view/ApplicationIntegrationWizard.h"
#include "addressparser/AddressParser.h"
#include "addressparser/ExportWiring.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/PreferenceWiring.h"
#include "addressparser/ShellExportHost.h"
#include "addressparser/export/ExportSelector.h"
#include "addressparser/preferences/PreferencesDialog.h"
#include "addressparser/view/ApplicationIntegrationWizardDialog.h"
#include "addressparser/view/DefaultIntegrationWizard.h"
#include "addressparser/view/IntegrationWizardHost.h"
#include "addressparser/view/StartApplicationIntegrationWizard.h"
#include "addressparser/view/StartApplicationIntegrationWizardAction.h"
#include "util/KvException.h"
#include "viewutils/DialogAnswerSeam.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace shelltest;

namespace {
using testsupport::waitUntil;

// Answers the modal windows of the test: each one is recorded, photographed
// once and closed.
class ModalCloser {
public:
    // A modal dialog blocks the test's code but keeps the event loop running, so a timer can still
    // reach it. The closer must therefore exist before the call that opens a window.
    ModalCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
        m_timer.start(20);
    }
    // One entry per closed window, in order of appearance: "wizard" or "preferences".
    QStringList seen;
    // Step labels of all wizards seen so far; a second wizard appends its labels to those of the
    // first.
    QStringList wizardSteps;
    QString preferencePage;

private:
    void poll()
    {
        // Windows of other kinds are neither recorded nor closed here. Both known kinds are
        // cancelled within the same tick, so that the next tick does not count them again.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* wizard = qobject_cast<ApplicationIntegrationWizardDialog*>(modal)) {
            seen << QStringLiteral("wizard");
            for (QLabel* label : wizard->getCurrentPage()->stepLabels())
                wizardSteps << label->text();
            save(wizard, QStringLiteral("integration_wizard.png"));
            wizard->cancelButton()->click(); // the question about leaving is answered OK
        } else if (auto* dialog = qobject_cast<PreferencesDialog*>(modal)) {
            seen << QStringLiteral("preferences");
            // The node the dialog stood on when it was cancelled, or an empty string if it had
            // none. Each dialog overwrites the value of the one before.
            preferencePage = dialog->getCurrentNode() ? dialog->getCurrentNode()->getId() : QString();
            save(dialog, QStringLiteral("preference_dialog.png"));
            dialog->cancelButton()->click();
        }
    }
    // The directory is created on demand. The names are fixed, so a later window of the same kind
    // replaces the earlier picture.
    void save(QWidget* window, const QString& name)
    {
        const QString dir = QStringLiteral(KARVEX_TEST_OUTPUT_DIR);
        QDir().mkpath(dir);
        window->grab().save(dir + QLatin1Char('/') + name, "PNG");
    }
    QTimer m_timer;
};

class PreferenceWiringTest : public ::testing::Test {
protected:
    // The wiring has to be in place before a test opens the window, since the view's dialogs and
    // its wizard are reached through it.
    void SetUp() override
    {
        PreferenceWiring::install();
        // A fresh run: a view of an earlier test may have made the wizard.
        ApplicationIntegrationWizard::resetCreatedForTesting();
    }
    void TearDown() override
    {
        // The window goes first, so that the wiring is not taken away under a view that is still
        // open.
        closeJoinedWindow(m_window, m_host);
        PreferenceWiring::uninstall();
    }
    // Opens the joined window and keeps it in the fixture, which closes it in TearDown. The wizard
    // of a fresh view comes up while events are processed, so the tests let the event loop run
    // after this call.
    AddressParser* open()
    {
        m_window = openJoinedWindow(m_plugin, m_host);
        m_window->show();
        return m_window->getView();
    }
    // Gives null if the shell has no action of that name.
    QAction* menuItem(const QString& name)
    {
        return m_window->getShell()->findChild<QAction*>(name);
    }

    // The order matters: members are destroyed in reverse, so the window goes before the export
    // host, the plugin with its store and the working directory.
    testsupport::ScopedWorkDir m_dir;
    FakePlugin m_plugin;
    std::unique_ptr<ShellExportHost> m_host;
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(PreferenceWiringTest, AFreshViewStartsTheWizardOnceAndTheMenuAndSelectorOpenItAgain)
{
    // Cancelling the wizard asks a question; the scoped answers reply to it and record it, or the
    // test would wait for a user.
    ScopedDialogAnswers answers;
    ModalCloser closer;
    AddressParser* view = open();
    // The automatic wizard starts from the event loop, not within open(), hence the wait. The
    // three step labels are counted right after it, before further wizards add their own.
    ASSERT_TRUE(waitUntil([&]() { return closer.seen.size() == 1; }));
    // Two targets: introduction, selection, finish.
    EXPECT_EQ(closer.wizardSteps.size(), 3);
    ASSERT_NE(menuItem(QStringLiteral("menu_integrationWizard")), nullptr);
    EXPECT_TRUE(menuItem(QStringLiteral("menu_integrationWizard"))->isEnabled());
    // Returns after the closer has cancelled the wizard, so the count can be checked at once
    // without waiting.
    menuItem(QStringLiteral("menu_integrationWizard"))->trigger();
    EXPECT_EQ(closer.seen.size(), 2);
    ExportWiring::selectorOf(*view)->startExport(); // nothing enabled: the wizard instead of a notice
    EXPECT_EQ(closer.seen.size(), 3);
    for (const DialogRequest& request : answers.requests())
        EXPECT_EQ(request.kind, QStringLiteral("question"));
    // A new view of the same run does not start it again.
    m_window->closeShell();
    m_window->show();
    QCoreApplication::processEvents();
    // Still the three wizards from above: automatic start, menu and selector. The second view
    // added none.
    EXPECT_EQ(closer.seen, (QStringList{"wizard", "wizard", "wizard"}));
}

TEST_F(PreferenceWiringTest, AWizardOpenedBeforeTheStartSkipsTheAutomaticOne)
{
    // Making the wizard object is enough to count as made in this run, even though it is never
    // opened. SetUp resets that mark, so the test does not affect the following ones.
    DefaultIntegrationWizard opened(nullptr);
    ModalCloser closer;
    open();
    // A wizard that came up here would hold this call until the closer had recorded it, so an
    // empty list means that none was opened. The second round takes what the first may have
    // queued.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(closer.seen.isEmpty());
}

TEST_F(PreferenceWiringTest, PreferenceItemsOpenTheDialogAtTheirNode)
{
    m_plugin.store().setValue(QStringLiteral("app.VCard.enabled"), true); // no wizard at start
    ModalCloser closer;
    AddressParser* view = open();
    QCoreApplication::processEvents();
    view->openPreferenceDialog(QStringLiteral("PARSER"), nullptr);
    EXPECT_EQ(closer.preferencePage, QStringLiteral("PARSER"));
    // An empty node id opens the dialog at the node shown last, here PARSER from the call before.
    view->openPreferenceDialog(QString(), nullptr);
    EXPECT_EQ(closer.preferencePage, QStringLiteral("PARSER"));
    view->openPreferenceDialog(QStringLiteral("VCard"), nullptr);
    EXPECT_EQ(closer.preferencePage, QStringLiteral("VCard"));
    EXPECT_EQ(closer.seen, (QStringList{"preferences", "preferences", "preferences"}));
}

TEST_F(PreferenceWiringTest, SettingsRefreshRefillsTheSelectorAndMovesToTheNamedTarget)
{
    // An enabled target is listed even though its program path does not exist; the test needs no
    // installed program.
    m_plugin.store().setValue(QStringLiteral("app.Outlook.enabled"), true);
    m_plugin.store().setValue(QStringLiteral("app.Outlook.path"), QStringLiteral("/nowhere/outlook.exe"));
    AddressParser* view = open();
    QCoreApplication::processEvents();
    ExportSelector* selector = ExportWiring::selectorOf(*view);
    ASSERT_EQ(selector->combo()->count(), 1);
    m_plugin.store().setValue(QStringLiteral("app.VCard.enabled"), true);
    // Writing to the store alone does not change the combo; the refresh reads the targets again
    // and the count goes from 1 to 2. An empty id names no target to move to.
    PreferenceWiring::refreshSettings(*view, QString());
    ASSERT_EQ(selector->combo()->count(), 2);
    PreferenceWiring::refreshSettings(*view, QStringLiteral("VCard"));
    ASSERT_TRUE(selector->getSelected().has_value());
    EXPECT_EQ(selector->getSelected()->getId(), QStringLiteral("VCard"));
}

// Presses OK in each preference dialog that opens, on the page it opened with.
class ModalOkPresser {
public:
    // The counterpart of the closer: it confirms the dialog, so that the code after OK runs.
    // Problems are gathered in two lists which the test checks at its end.
    ModalOkPresser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            auto* dialog = qobject_cast<PreferencesDialog*>(modal);
            if (!dialog) { // any other window fails the test instead of blocking it
                others << QString::fromLatin1(modal->metaObject()->className());
                modal->close();
                return;
            }
            dialog->okButton()->click();
            // OK closes the dialog when the page accepts its values, so one that is still visible
            // has refused. It is noted and cancelled, or the opening call would never return.
            if (dialog->isVisible()) { // a page refused: the test fails on it
                refused << dialog->currentNodeId();
                dialog->cancelButton()->click();
            }
        });
        m_timer.start(20);
    }
    // Node ids of the pages that did not accept OK.
    QStringList refused;
    // Class names of modal windows that were not preference dialogs.
    QStringList others;

private:
    QTimer m_timer;
};

TEST_F(PreferenceWiringTest, OkMovesTheSelectorOnlyAfterATargetsOwnSettingsPage)
{
    m_plugin.store().setValue(QStringLiteral("app.Outlook.enabled"), true);
    m_plugin.store().setValue(QStringLiteral("app.Outlook.path"), QStringLiteral("/nowhere/outlook.exe"));
    m_plugin.store().setValue(QStringLiteral("app.VCard.enabled"), true);
    AddressParser* view = open();
    QCoreApplication::processEvents();
    ExportSelector* selector = ExportWiring::selectorOf(*view);
    ASSERT_EQ(selector->combo()->count(), 2);
    // Gives the id of the current target, or an empty string if nothing is selected, so that a
    // failed comparison prints a readable value.
    const auto selected = [selector]() { return selector->getSelected() ? selector->getSelected()->getId() : QString(); };
    ASSERT_EQ(selected(), QStringLiteral("Outlook"));

    ModalOkPresser presser;
    struct Step {
        // The steps build on each other. The selection starts at Outlook and stays there after the
        // proxy page; VCard's own page moves it to VCard, and the parser and hot-key pages, which
        // belong to no target, leave it there.
        const char* node;
        const char* selected;
    } steps[] = {{"proxyPreference", "Outlook"}, {"VCard", "VCard"}, {"PARSER", "VCard"}, {"hotKeyPreference", "VCard"}};
    for (const Step& step : steps) {
        view->openPreferenceDialog(QString::fromLatin1(step.node), nullptr);
        EXPECT_EQ(selected(), QString::fromLatin1(step.selected)) << "OK on " << step.node;
    }
    // A target's page whose target is not listed (disabled) keeps the entry shown.
    m_plugin.store().setValue(QStringLiteral("app.VCard.enabled"), false);
    // After OK the refill drops the disabled VCard: the combo goes from two entries to one, and
    // the remaining Outlook is selected although VCard's page was confirmed.
    view->openPreferenceDialog(QStringLiteral("VCard"), nullptr);
    EXPECT_EQ(selector->combo()->count(), 1);
    EXPECT_EQ(selected(), QStringLiteral("Outlook"));
    EXPECT_TRUE(presser.refused.isEmpty()) << presser.refused.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(presser.others.isEmpty()) << presser.others.join(QLatin1Char(' ')).toStdString();
}

// The application as a launcher needs it, failing when the wizard asks for its store.
class FailingHost : public IntegrationWizardHost {
public:
    // The exception that the launchers have to catch; the other methods do nothing or return an
    // empty result.
    PreferenceStore* getPreferenceStore() override { throw KvException(QStringLiteral("no store")); }
    ApplicationQuery* getExportRegistry() override { return nullptr; }
    bool savePreferenceStore() override { return false; }
    void refreshSettings(const QString&) override {}
    void openHelpPage(const QString&) override {}
};

TEST_F(PreferenceWiringTest, TheLaunchersLogAFailingWizardAndGoOn)
{
    // An enabled target keeps the automatic wizard away, so any window the closer sees would come
    // from the launchers below.
    m_plugin.store().setValue(QStringLiteral("app.VCard.enabled"), true);
    ModalCloser closer;
    AddressParser* view = open();
    QCoreApplication::processEvents();
    FailingHost failing;
    StartApplicationIntegrationWizardAction broken(&failing, view->getShell());
    // An exception leaving this call would fail the test. The action has no return value, so the
    // closer's empty list shows that no wizard appeared.
    broken.widgetSelected(SelectionEvent{});
    EXPECT_TRUE(closer.seen.isEmpty());
    // This launcher reports the failure through its result instead of passing the exception on.
    EXPECT_FALSE(StartApplicationIntegrationWizard(&failing, view->getShell()).run());
}

} // namespace
