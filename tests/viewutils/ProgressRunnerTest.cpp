/*
 * Tests running an operation on a worker thread behind a modal progress dialog, and how its
 * failure is turned into an error dialog and a log entry. Since the run call blocks the test,
 * timers on the GUI thread inspect or click the dialog while the operation is busy. Atomic flags
 * or the monitor tell the operation when to go on, with bounded loops so that a fault fails the
 * test and does not hang it. The status tests build the failure report directly, without a dialog.
 */
#include "ViewUtilsTestHelpers.h"
#include "TestSupport.h"

#include "util/AppLogger.h"
#include "util/ExportException.h"
#include "util/KvException.h"
#include "util/Status.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ProgressRunner.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>

namespace {

// Separator text that can stand in front of a nested message. The failure test puts it before
// "disk full" and expects it to be gone from what the user sees.
const QString kNested = QStringLiteral("; nested exception is: \n\t");

class ProgressRunnerTest : public viewtest::LoggedWorkDirTest {
protected:
    QWidget m_shell;
};

/// The progress dialog that stands visible in front of the window, if any.
QProgressDialog* visibleProgressDialog()
{
    // A dialog with a parent is still a top-level window in Qt, so it is found in this list
    // although it belongs to the shell.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog != nullptr && dialog->isVisible())
            return dialog;
    return nullptr;
}

TEST_F(ProgressRunnerTest, CompletedOperationRunsOffGuiThreadUnderTheModalDialogAndShowsNothingElse)
{
    ScopedDialogAnswers answers;
    // Written by the operation and read after the run has returned.
    QThread* ranOn = nullptr;
    // The GUI thread keeps dispatching while the operation runs: its timer
    // looks for the dialog, and the operation waits until it has looked.
    std::atomic<bool> looked{false};
    std::atomic<bool> sawModalDialog{false};
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&]() {
        // The timer keeps firing, but the first look decides; later ticks must not overwrite its
        // result.
        if (looked)
            return;
        QProgressDialog* dialog = visibleProgressDialog();
        sawModalDialog = dialog != nullptr && dialog->isModal() && dialog->parentWidget() == &m_shell;
        // Set last, because the operation may finish and take the dialog down as soon as it sees
        // this flag.
        looked = true;
    });
    watcher.start();
    const bool ok = ProgressRunner::runDefault(&m_shell, QStringLiteral("T"), QStringLiteral("M"),
                                               [&](ProgressMonitor& monitor) {
                                                   monitor.beginTask(QStringLiteral("work"), 3);
                                                   monitor.worked(1);
                                                   ranOn = QThread::currentThread();
                                                   // Waits at most 2000 * 10 ms = 20 seconds. If the
                                                   // GUI thread were blocked, the loop would run out
                                                   // and the check of the flag below would fail with
                                                   // its message.
                                                   for (int i = 0; i < 2000 && !looked; ++i)
                                                       QThread::msleep(10);
                                               });
    watcher.stop();
    EXPECT_TRUE(ok);
    EXPECT_NE(ranOn, qApp->thread());
    EXPECT_TRUE(looked) << "the GUI thread did not dispatch while the operation ran";
    EXPECT_TRUE(sawModalDialog);
    EXPECT_EQ(visibleProgressDialog(), nullptr) << "the dialog outlived the run";
    // Counts the requests for message dialogs; a successful run must not raise one.
    EXPECT_EQ(answers.count(), 0);
}

TEST_F(ProgressRunnerTest, CancelReachesOperationAndShowsNothing)
{
    ScopedDialogAnswers answers;
    bool modalWasProgressDialog = false;
    QTimer presser;
    presser.setInterval(20);
    // Ticks before the dialog is visible find nothing and do no harm, so the timer can start
    // before the run.
    QObject::connect(&presser, &QTimer::timeout, [&]() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(w);
            if (dialog != nullptr && dialog->isVisible()) {
                // Read before the click, since cancelling may hide the dialog and change its
                // state.
                modalWasProgressDialog = dialog->isModal();
                if (QPushButton* cancel = dialog->findChild<QPushButton*>())
                    cancel->click(); // what the user does
            }
        }
    });
    presser.start();
    bool sawCancel = false;
    const bool ok = ProgressRunner::run(&m_shell, QStringLiteral("T"), QStringLiteral("M"), true,
                                        [&](ProgressMonitor& monitor) {
                                            // Ends on cancel or after 500 * 10 ms = 5 seconds, so
                                            // a lost cancel shows up as a failed check.
                                            for (int i = 0; i < 500 && !monitor.isCanceled(); ++i)
                                                QThread::msleep(10);
                                            sawCancel = monitor.isCanceled();
                                        });
    // The operation returned normally, yet a cancelled run counts as not completed. It is not an
    // error either, so no message dialog is raised.
    EXPECT_FALSE(ok);
    EXPECT_TRUE(modalWasProgressDialog);
    EXPECT_TRUE(sawCancel);
    EXPECT_EQ(answers.count(), 0);
}

TEST_F(ProgressRunnerTest, FailureShowsCleanedCauseChainAndLogsTrace)
{
    ScopedDialogAnswers answers;
    const bool ok = ProgressRunner::run(&m_shell, QStringLiteral("Parsing"), QStringLiteral("Parse failed"), true,
                                        [](ProgressMonitor&) {
                                            throw IOException(kNested + QStringLiteral("disk full"));
                                        });
    EXPECT_FALSE(ok);
    ASSERT_EQ(answers.count(), 1);
    const DialogRequest shown = answers.requests().at(0);
    EXPECT_EQ(shown.title, QStringLiteral("Parsing"));
    // The text joins the caller's message and the cleaned reason. The exception type is left out
    // here and appears in the details, as "IOException:disk full".
    EXPECT_EQ(shown.text, QStringLiteral("Parse failed\n\nReason:\ndisk full"));
    EXPECT_EQ(shown.details, QStringLiteral("IOException:disk full"));

    // The trace goes to a log file in the test's own working directory, which the test reads back.
    QFile log(m_dir.filePath(QStringLiteral("file.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Exception while running.\nEx=IOException")));
}

TEST(ProgressRunnerStatus, TopMessageIsCutChildrenKeepWholeText)
{
    const QString longText = QString(300, QLatin1Char('x'));
    const auto status = ProgressRunner::buildStatus(std::make_shared<RuntimeException>(longText));
    // The top message is limited to 250 characters: of the 300, the first 247 are kept and three
    // dots are added. The child below holds all 300 after the type name.
    EXPECT_EQ(status->message(), QString(247, QLatin1Char('x')) + QStringLiteral("..."));
    EXPECT_EQ(status->severity(), IStatus::ERROR);
    ASSERT_EQ(status->children().size(), 1);
    EXPECT_EQ(status->children().at(0)->message(), QStringLiteral("RuntimeException:") + longText);
}

TEST(ProgressRunnerStatus, ExportFailureNamesNoTypeItsCauseDoes)
{
    const auto failure = std::make_shared<ExportException>(QStringLiteral("export failed"),
                                                           std::make_shared<IOException>(QStringLiteral("disk full")));
    const auto status = ProgressRunner::buildStatus(failure);
    // One child for each exception in the chain, outermost first. The export failure shows its
    // bare message, while its cause carries the type name in front.
    ASSERT_EQ(status->children().size(), 2);
    EXPECT_EQ(status->children().at(0)->message(), QStringLiteral("export failed"));
    EXPECT_EQ(status->children().at(1)->message(), QStringLiteral("IOException:disk full"));
    // For an export failure the status refers to the cause, not to the wrapper.
    EXPECT_EQ(status->exception(), failure->cause());

    const auto noMessage = ProgressRunner::buildStatus(std::make_shared<RuntimeException>());
    // An exception without a message is shown with the word "null" after its type, so the line is
    // not left blank.
    EXPECT_EQ(noMessage->children().at(0)->message(), QStringLiteral("RuntimeException:null"));
}

} // namespace
