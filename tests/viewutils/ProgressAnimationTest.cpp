/*
 * Tests the moving parts of the progress area: the animated bar with its job count, the button
 * icon updater, the rows with a stop button, and the timeout condition. Animations are driven by
 * calling step() directly, so the results do not depend on timer ticks. Where a real job is
 * needed, its thread loops on an atomic flag until the test releases it, and the test then waits
 * for the thread to end before checking the final state. Each such flag is captured by reference
 * and has to outlive the job.
 */
#include "ProgressFakes.h"
#include "ViewUtilsTestHelpers.h"
#include "TestSupport.h"

#include "util/AppLogger.h"
#include "util/KvException.h"
#include "viewutils/ApplicationProgressThread.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/ProgressImageUpdater.h"
#include "viewutils/ProgressJobThread.h"
#include "viewutils/ProgressMonitorState.h"
#include "viewutils/ProgressStopBar.h"
#include "viewutils/ProgressThreadManager.h"
#include "viewutils/ProgressThreadRunner.h"
#include "viewutils/ProgressUpdateThread.h"
#include "viewutils/ShowProgressViewAction.h"
#include "viewutils/TimeoutCondition.h"
#include "viewutils/UiClock.h"
#include "viewutils/UiHelper.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>
#include <atomic>

namespace {

TEST(ApplicationProgressThreadTest, AdvancesByTwoWrapsAndEndsAtZero)
{
    QProgressBar bar;
    bar.setRange(0, 10);
    QLineEdit count;
    // Without a manager there are no jobs to count, so the count field must stay empty throughout.
    ApplicationProgressThread animation(nullptr, &bar, &count);
    EXPECT_EQ(animation.name(), QStringLiteral("ApplicationProgressThread"));
    EXPECT_EQ(animation.timer().interval(), 100);

    animation.start();
    // The first value is read right after start(), which already shows 2. Steps then give 4, 6 and
    // 8, and the next one goes back to 2, so with a range of 0 to 10 neither end appears in the
    // cycle.
    QList<int> shown{bar.value()};
    for (int i = 0; i < 4; ++i) {
        animation.step();
        shown.append(bar.value());
    }
    EXPECT_EQ(shown, (QList<int>{2, 4, 6, 8, 2}));
    EXPECT_EQ(count.text(), QStringLiteral(""));

    animation.stopRunning();
    // One more step after stopRunning() is where the test expects the bar back at 0 and the
    // animation ended.
    animation.step();
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(count.text(), QStringLiteral(""));
    EXPECT_FALSE(animation.isAlive());
    animation.start(); // an ended animation stays ended
    EXPECT_FALSE(animation.isAlive());
}

TEST(ApplicationProgressThreadTest, CountFieldFollowsRunningJobsAndBarDisposalStops)
{
    testsupport::ScopedWorkDir dir;
    AppLogger::setConsoleEnabled(false);
    FakeWindow window;
    ProgressThreadManager manager(&window);
    // The job threads read this flag by reference, so they must have left their loops before the
    // test returns.
    std::atomic<bool> release{false};
    for (int i = 0; i < 2; ++i)
        manager.startJob([&](ProgressMonitor&) {
            while (!release.load())
                QThread::msleep(2);
        }, QStringLiteral("wait"), QString());
    // A job counts as running once its thread has begun, which a busy machine delays.
    ASSERT_TRUE(viewtest::waitUntil([&]() { return manager.countRunningJobs() == 2; }));

    // Created on the heap so that the test can delete it while the animation still refers to it.
    auto* bar = new QProgressBar;
    bar->setRange(0, 100);
    QLineEdit count;
    ApplicationProgressThread animation(&manager, bar, &count);
    animation.start();
    EXPECT_EQ(count.text(), QStringLiteral("2"));
    release = true;
    ASSERT_TRUE(viewtest::waitUntil([&]() { return manager.countRunningJobs() == 0; }));
    animation.step();
    // With no running job the field is blank and does not show "0".
    EXPECT_EQ(count.text(), QStringLiteral(""));

    delete bar;
    // The bar no longer exists. The step has to notice that and end the animation without touching
    // the bar.
    animation.step();
    EXPECT_FALSE(animation.isAlive());
}

TEST(ProgressImageUpdaterTest, SamePictureLeavesButtonAlone)
{
    QPushButton button;
    const QPixmap progress = UiHelper::getImage(QStringLiteral("progress.gif"));
    const QPixmap exception = UiHelper::getImage(QStringLiteral("exception.gif"));
    // The result tells whether the icon was changed: true for a new picture, false when the button
    // already shows the same one.
    EXPECT_TRUE(ProgressImageUpdater(exception, &button).run());
    EXPECT_FALSE(ProgressImageUpdater(exception, &button).run());
    EXPECT_TRUE(ProgressImageUpdater(progress, &button).run());
    auto* gone = new QPushButton;
    // The updater is built while the button is alive and run after its deletion, as can happen to
    // a queued update. It must report false and not use the dead button.
    ProgressImageUpdater late(progress, gone);
    delete gone;
    EXPECT_FALSE(late.run());
}

TEST(ShowProgressViewActionTest, OpensTheJobList)
{
    FakeProgressView view;
    ShowProgressViewAction action(&view);
    action.widgetSelected(SelectionEvent{});
    EXPECT_EQ(view.calls, QStringList{QStringLiteral("open")});
}

TEST(TimeoutConditionTest, DoneWhenInnerHoldsOrTimeIsUp)
{
    testsupport::ManualClock clock;
    // The clock starts at a value other than zero, so the limit has to be counted from the
    // creation of the condition and not from time 0.
    clock.advance(1000000);
    UiClock::setSource([&]() { return clock.nowMs(); });
    bool inner = false;
    TimeoutCondition condition(5, [&]() { return inner; });
    // The limit of 5 seconds is exclusive: at exactly 5000 ms the condition is not done, at 5001
    // ms it is.
    clock.advance(5000);
    EXPECT_FALSE(condition.isDone());
    clock.advance(1);
    EXPECT_TRUE(condition.isDone());
    // Created at the current time, so its own 5 seconds have not begun to pass and the inner
    // condition alone makes it done.
    TimeoutCondition early(5, [&]() { return inner; });
    inner = true;
    EXPECT_TRUE(early.isDone());
    // The source refers to the local clock, so it must be removed before the clock goes out of
    // scope.
    UiClock::setSource({});
}

/// A job whose thread runs until released, optionally failing.
class StopBarTest : public ::testing::Test {
protected:
    void SetUp() override { AppLogger::setConsoleEnabled(false); }
    void TearDown() override
    {
        // The job body uses members of this fixture through its captured pointer. Releasing it and
        // waiting for the thread keeps it from reading them after they are destroyed, also when a
        // test stops early at a failed ASSERT.
        release = true;
        if (thread)
            viewtest::waitUntil([&]() { return !thread->isAlive(); });
    }

    std::shared_ptr<ProgressThreadRunner> startJob(bool fail)
    {
        auto runner = std::make_shared<ProgressThreadRunner>(nullptr, nullptr, QStringLiteral("Job (now)"),
                                                             QStringLiteral("data"));
        // The monitor is set before the thread starts, so a row built straight after this method
        // returns finds it on the runner.
        runner->setMonitor(std::make_shared<ProgressMonitorState>());
        thread = std::make_shared<ProgressJobThread>(
            [this, fail](ProgressMonitor& monitor) {
                // Set before the loop, so a test that sees this name knows the body has begun and
                // is now waiting for release.
                monitor.setTaskName(QStringLiteral("Exporting"));
                while (!release.load())
                    QThread::msleep(2);
                // The failure comes after the release, which lets a test build its row while the
                // job is still running.
                if (fail)
                    throw IOException(QStringLiteral("disk full"));
            },
            nullptr, runner, nullptr);
        runner->setThread(thread);
        thread->start();
        return runner;
    }

    testsupport::ScopedWorkDir m_dir;
    std::atomic<bool> release{false};
    std::shared_ptr<ProgressJobThread> thread;
};

TEST_F(StopBarTest, CounterStepsByOneWrapsAfterMaximumThenReady)
{
    auto job = startJob(false);
    ASSERT_TRUE(viewtest::waitUntil([&]() { return job->getMonitor()->getTaskName() == QStringLiteral("Exporting"); }));
    ProgressStopBar row(nullptr, job);
    EXPECT_EQ(row.titleLabel()->text(), QStringLiteral("Job (now)"));
    EXPECT_EQ(row.updater()->name(), QStringLiteral("ProgressBarUpdater"));
    EXPECT_EQ(row.updater()->timer().interval(), 100);
    EXPECT_EQ(row.progressBar()->value(), 0);
    const int maximum = row.progressBar()->maximum();
    // Each step adds one, and the maximum itself is shown. The step after it gives 0 and the next
    // one 1, unlike the application bar, which moves by two.
    for (int i = 1; i <= maximum; ++i) {
        row.updater()->step();
        ASSERT_EQ(row.progressBar()->value(), i);
    }
    row.updater()->step();
    EXPECT_EQ(row.progressBar()->value(), 0);
    row.updater()->step();
    EXPECT_EQ(row.progressBar()->value(), 1);
    EXPECT_EQ(row.statusLabel()->text(), QStringLiteral("Exporting"));

    release = true;
    ASSERT_TRUE(viewtest::waitUntil([&]() { return !thread->isAlive(); }));
    // The row learns that the job has ended at its next step. That step resets the bar, shows
    // "Ready" and ends the updater.
    row.updater()->step();
    EXPECT_EQ(row.progressBar()->value(), 0);
    EXPECT_EQ(row.statusLabel()->text(), QStringLiteral("Ready"));
    EXPECT_TRUE(row.errorButton()->isHidden());
    EXPECT_FALSE(row.updater()->isAlive());
}

TEST_F(StopBarTest, FailedJobShowsErrorButtonAndStopOnlyGreys)
{
    auto job = startJob(true);
    ProgressStopBar row(nullptr, job);
    release = true;
    ASSERT_TRUE(viewtest::waitUntil([&]() { return !thread->isAlive(); }));
    row.updater()->step();
    EXPECT_FALSE(row.errorButton()->isHidden());
    EXPECT_NE(row.statusLabel()->text(), QStringLiteral("Ready"));

    // The job has already ended, so there is nothing to cancel: the monitor stays uncancelled and
    // the button is merely disabled.
    row.stopJob();
    EXPECT_FALSE(job->getMonitor()->isCanceled());
    EXPECT_FALSE(row.stopButton()->getButton()->isEnabled());
}

TEST_F(StopBarTest, StopCancelsRunningJobAndColoursReachLabels)
{
    auto job = startJob(false);
    ProgressStopBar row(nullptr, job);
    row.stopJob();
    EXPECT_TRUE(job->getMonitor()->isCanceled());
    EXPECT_FALSE(row.stopButton()->getButton()->isEnabled());

    row.setBackground(Qt::yellow);
    EXPECT_EQ(row.titleLabel()->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_EQ(row.statusLabel()->palette().color(QPalette::Window), QColor(Qt::yellow));

    ProgressStopBar other(nullptr, job);
    // One event object serves both presses. The first goes to the title label and the second to
    // the row itself, since a press on either has to select the row.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(row.titleLabel(), &press);
    EXPECT_EQ(ProgressStopBar::getSelectedBar(), &row);
    QCoreApplication::sendEvent(&other, &press);
    EXPECT_EQ(ProgressStopBar::getSelectedBar(), &other);
    // The selection is shared by all rows, so selecting another one deselects this one. Its
    // background returns to the application's window colour, not to the yellow set above.
    EXPECT_EQ(row.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(other.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Highlight));
}

} // namespace
