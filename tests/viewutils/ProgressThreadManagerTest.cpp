/*
 * Tests the life of background jobs in the manager: starting, counting, reporting results,
 * cleaning up and shutting down. Jobs run on their own threads, while results and calls to the
 * progress view have to arrive on the GUI thread, so the tests wait for conditions before
 * checking. Jobs that succeed leave the list by themselves; failed ones stay until they are
 * removed. An attached view is told to animate while jobs run, and it has to be detached before it
 * is destroyed.
 */
#include "ProgressFakes.h"
#include "ViewUtilsTestHelpers.h"
#include "TestSupport.h"

#include "util/AppLogger.h"
#include "util/KvException.h"
#include "viewutils/ProgressJobThread.h"
#include "viewutils/ProgressThreadManager.h"
#include "viewutils/ProgressThreadRunner.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <atomic>

namespace {

class ProgressThreadManagerTest : public ::testing::Test {
protected:
    void SetUp() override { AppLogger::setConsoleEnabled(false); }

    testsupport::ScopedWorkDir m_dir;
    FakeWindow m_window;
};

TEST(ProgressThreadManagerTitle, NameIsTrimmedAndDated)
{
    // The short date and time of the default locale, here German.
    const QLocale saved;
    const QDateTime when(QDate(2010, 3, 17), QTime(19, 36));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ProgressThreadManager::makeTitle(QStringLiteral("  vCard  "), when), QStringLiteral("vCard (17.03.10 19:36)"));
    // A null name is treated as an empty one. The blank before the bracket remains, so the title
    // starts with a space.
    EXPECT_EQ(ProgressThreadManager::makeTitle(QString(), when), QStringLiteral(" (17.03.10 19:36)"));
    QLocale::setDefault(saved);
}

TEST_F(ProgressThreadManagerTest, FinishedJobIsCleanedFailedJobKeptOutcomesReachGuiThread)
{
    ProgressThreadManager manager(&m_window);
    FakeProgressView view;
    manager.attachProgressView(&view);
    EXPECT_TRUE(view.calls.isEmpty()); // nothing runs: the bar is left alone

    // Atomic because the handler would run on another thread if the rule under test were broken,
    // and the counter must still be right then.
    std::atomic<int> notices{0};
    std::atomic<bool> offGui{false};
    manager.setResultNoticeHandler([&](const std::shared_ptr<ProgressJobThread>&,
                                       const std::shared_ptr<ProgressThreadRunner>& runner) {
        // Also set when the handler gets no runner, so one flag covers both the wrong thread and
        // missing data.
        offGui = offGui || QThread::currentThread() != qApp->thread() || !runner;
        ++notices;
    });

    manager.startJob([](ProgressMonitor&) {}, QStringLiteral("ok"), QStringLiteral(""));
    manager.startJob([](ProgressMonitor&) { throw IOException(QStringLiteral("disk full")); }, QStringLiteral("bad"),
                     QStringLiteral("data"));
    // Both calls are already there without any waiting, so startJob() tells the view itself before
    // it returns.
    EXPECT_EQ(view.calls.count(QStringLiteral("start")), 2);

    // One job left is the failed one. The removal, the button state and the two notices come at
    // different moments, so all of them have to be waited for together.
    ASSERT_TRUE(viewtest::waitUntil([&]() { return manager.getJobCount() == 1 && view.buttonEnabled && notices.load() == 2; }, 3000));
    EXPECT_EQ(notices.load(), 2);
    EXPECT_FALSE(offGui.load());
    const auto kept = manager.getJobs().at(0);
    EXPECT_TRUE(kept->getTitle().startsWith(QStringLiteral("bad (")));
    ASSERT_TRUE(kept->getFailure());
    EXPECT_EQ(kept->getFailure()->message(), QStringLiteral("disk full"));
    EXPECT_EQ(kept->getData(), QStringLiteral("data"));
    EXPECT_TRUE(view.failureShown);
    EXPECT_TRUE(view.buttonEnabled); // failed jobs remain: the button stays usable
    EXPECT_FALSE(view.offGuiCall);

    // Failed jobs count as finished too. With the last one gone there is nothing to open, and the
    // button is disabled again.
    manager.removeFinishedJobs();
    EXPECT_EQ(manager.getJobCount(), 0);
    EXPECT_FALSE(view.buttonEnabled);
    // The view was declared after the manager and is destroyed first. Detaching it keeps the
    // manager from calling a dead object during its own destruction.
    manager.attachProgressView(nullptr);
}

TEST_F(ProgressThreadManagerTest, RunningJobsAreCountedUntilTheyEnd)
{
    ProgressThreadManager manager(&m_window);
    std::atomic<bool> release{false};
    for (int i = 0; i < 2; ++i) {
        manager.startJob([&](ProgressMonitor&) {
            while (!release.load())
                QThread::msleep(2);
        }, QStringLiteral("wait"), QString());
    }
    EXPECT_EQ(manager.countRunningJobs(), 2);
    EXPECT_TRUE(manager.hasRunningJobs());
    FakeProgressView view;
    // A view attached while jobs are running is told at once to animate. It gets one "start"
    // although two jobs run.
    manager.attachProgressView(&view);
    EXPECT_EQ(view.calls, QStringList{QStringLiteral("start")});
    release = true;
    ASSERT_TRUE(viewtest::waitUntil([&]() { return manager.getJobCount() == 0; }, 3000));
    EXPECT_EQ(manager.countRunningJobs(), 0);
    manager.attachProgressView(nullptr);
}

TEST_F(ProgressThreadManagerTest, FiftyQuickJobsAllFinishAndAreCleaned)
{
    ProgressThreadManager manager(&m_window);
    std::atomic<int> ran{0};
    for (int i = 0; i < 50; ++i)
        manager.startJob([&](ProgressMonitor&) { ++ran; }, QStringLiteral("job %1").arg(i), QString());
    // The counter alone would not do, since a job raises it before it has ended and been cleaned.
    // Requiring an empty list as well shows that no job was overlooked when many finish at nearly
    // the same time.
    ASSERT_TRUE(viewtest::waitUntil([&]() { return ran.load() == 50 && manager.getJobCount() == 0; }, 5000))
        << "left: " << manager.getJobCount();
}

TEST_F(ProgressThreadManagerTest, ShutdownEndsCleanerAndLaterJobsStillRun)
{
    ProgressThreadManager manager(&m_window);
    FakeProgressView view;
    manager.attachProgressView(&view);
    manager.shutdown();
    // Makes sure that the start index of the slice below cannot be negative. Earlier calls may
    // precede the last two, which must be stopping the animation and then setting the button.
    ASSERT_GE(view.calls.size(), 2);
    EXPECT_EQ(view.calls.mid(view.calls.size() - 2), QStringList({QStringLiteral("stop"), QStringLiteral("button")}));
    EXPECT_FALSE(view.buttonEnabled);
    ASSERT_TRUE(viewtest::waitUntil([&]() { return !manager.isCleanerAlive(); }, 2000));

    std::atomic<bool> ran{false};
    // Shutting down does not close the manager for good: a later job must run normally.
    manager.startJob([&](ProgressMonitor&) { ran = true; }, QStringLiteral("late"), QString());
    EXPECT_TRUE(viewtest::waitUntil([&]() { return ran.load(); }, 2000));
    // The cleaner must be gone after the late job as well, so no thread is left behind.
    EXPECT_TRUE(viewtest::waitUntil([&]() { return !manager.isCleanerAlive(); }, 2000));
    manager.attachProgressView(nullptr);
}

} // namespace

TEST_F(ProgressThreadManagerTest, ViewGoingAwayAfterItsSuccessorLeavesTheSuccessorAttached)
{
    ProgressThreadManager manager(&m_window);
    FakeProgressView oldView;
    FakeProgressView newView;
    manager.attachProgressView(&oldView);
    manager.attachProgressView(&newView);
    // The old view is no longer the attached one, so detaching it must change nothing. If it
    // cleared whatever view is attached, the new one would never hear of the job started below.
    manager.detachProgressView(&oldView); // the old shell's bar is destroyed late

    std::atomic<bool> release{false};
    manager.startJob([&](ProgressMonitor&) {
        while (!release.load())
            QThread::msleep(2);
    }, QStringLiteral("job"), QString());
    ASSERT_TRUE(viewtest::waitUntil([&]() { return !newView.calls.isEmpty(); }, 3000));
    // The old view was replaced before any job ran, so it must not have been called at all.
    EXPECT_TRUE(oldView.calls.isEmpty());
    release = true;
    // The job reads the local flag by reference, so the test waits for it to end before leaving
    // the scope.
    ASSERT_TRUE(viewtest::waitUntil([&]() { return manager.getJobCount() == 0; }, 3000));
    manager.detachProgressView(&newView);
}
