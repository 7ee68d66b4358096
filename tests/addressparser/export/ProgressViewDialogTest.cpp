/*
 * Runs the progress dialog on a real ProgressThreadManager and checks its rows, the clean-up
 * button, closing and scrolling on focus. The jobs are loops that spin until a flag in m_release
 * is set, so a test decides when a job ends and what the dialog can drop. Tests that need rows
 * call startJobs() before open() and read the rows straight after it. TearDown() releases whatever
 * still runs and waits for the manager, because the job threads read flags that live inside the
 * fixture.
 */
#include "addressparser/export/ProgressViewDialog.h"
#include "WaitUntil.h"
#include "util/AppLogger.h"
#include "util/PreferenceStore.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/KeepOnScreenListener.h"
#include "viewutils/MainWindowInterface.h"
#include "viewutils/ProgressStopBar.h"
#include "viewutils/ProgressThreadManager.h"
#include "viewutils/ProgressThreadRunner.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <atomic>

namespace {
using testsupport::waitUntil;

// The manager is built with a pointer to this window, and the window hands out a pointer to its
// own store, so both must outlive the manager.
class Window : public MainWindowInterface {
public:
    PreferenceStore* getPreferenceStore() override { return &store; }
    PreferenceStore store;
};

class ProgressViewDialogTest : public ::testing::Test {
protected:
    void SetUp() override { AppLogger::setConsoleEnabled(false); }
    void TearDown() override
    {
        // Setting a flag that no job uses, or whose job has already ended, changes nothing, so all
        // eight are set whatever the test started.
        for (auto& release : m_release)
            release = true;
        // Without this wait a job could still load its flag after the fixture is destroyed.
        EXPECT_TRUE(waitUntil([this]() { return m_manager.countRunningJobs() == 0; }));
    }
    // Starts `count` jobs that run until released.
    void startJobs(int count)
    {
        // The count may be at most 8, the size of m_release.
        for (int i = 0; i < count; ++i) {
            // The job captures this pointer by value, so it depends neither on the loop variable
            // nor on the stack of this helper.
            std::atomic<bool>* release = &m_release[i];
            m_manager.startJob([release](ProgressMonitor&) {
                while (!release->load())
                    QThread::msleep(5);
            }, QStringLiteral("Job %1").arg(i), QStringLiteral(""));
        }
        ASSERT_TRUE(waitUntil([&]() { return m_manager.countRunningJobs() == count; }));
    }

    Window m_window;
    // Members are built in this order and destroyed in reverse: the window outlives the manager,
    // but the flags below go before it. That is why the jobs must have ended by the close of
    // TearDown().
    ProgressThreadManager m_manager{&m_window};
    std::atomic<bool> m_release[8] = {};
};

TEST_F(ProgressViewDialogTest, WithoutJobsOnlyHeadingAndButtons)
{
    // The viewer belongs to its window and goes with it.
    auto* viewer = new ProgressViewDialog(nullptr, &m_manager);
    viewer->open();
    QWidget* shell = viewer->getShell();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->windowTitle(), QStringLiteral("ProgressViewer"));
    EXPECT_EQ(viewer->rowCount(), 0);
    bool heading = false;
    for (QLabel* label : shell->findChildren<QLabel*>())
        heading = heading || label->text() == QStringLiteral("Current Exports");
    EXPECT_TRUE(heading);
    EXPECT_NE(shell->findChild<ImageTextButton*>(QStringLiteral("cleanUp")), nullptr);
    EXPECT_NE(shell->findChild<QPushButton*>(QStringLiteral("close")), nullptr);
    delete shell;
}

TEST_F(ProgressViewDialogTest, RowsCarryBarSpacerAndListenerCleanUpDropsEndedJobs)
{
    startJobs(2);
    auto* viewer = new ProgressViewDialog(nullptr, &m_manager);
    viewer->open();
    // A QPointer turns null when the widget is destroyed, which the last wait of this test relies
    // on.
    QPointer<QWidget> shell = viewer->getShell();
    const QList<QWidget*> rows = viewer->rows();
    ASSERT_EQ(rows.size(), 2);
    for (QWidget* row : rows) {
        EXPECT_NE(row->findChild<ProgressStopBar*>(), nullptr);
        QWidget* spacer = row->findChild<QWidget*>(QStringLiteral("rowSpacer"));
        ASSERT_NE(spacer, nullptr);
        EXPECT_EQ(spacer->height(), 10);
        EXPECT_TRUE(viewer->keepOnScreenListener()->isAttached(row));
    }

    // The first job ends; Clean Up keeps only the running one, still watched.
    m_release[0] = true;
    ASSERT_TRUE(waitUntil([&]() { return m_manager.countRunningJobs() == 1; }));
    // The signal is emitted directly, without a mouse event, and the row count is read on the next
    // line, so the rows must be updated within the emit itself.
    emit shell->findChild<ImageTextButton*>(QStringLiteral("cleanUp"))->clicked();
    ASSERT_EQ(viewer->rowCount(), 1);
    QWidget* kept = viewer->rows().at(0);
    EXPECT_TRUE(viewer->keepOnScreenListener()->isAttached(kept));

    // Closing the window lets go of every row before the rows go.
    shell->close();
    KeepOnScreenListener* listener = viewer->keepOnScreenListener();
    // The viewer and the row are still used after close(), so the shell may only be deleted later;
    // the next line waits for that.
    EXPECT_FALSE(listener->isAttached(kept));
    ASSERT_TRUE(waitUntil([&]() { return shell.isNull(); }));
}

TEST_F(ProgressViewDialogTest, RowTakingTheFocusIsScrolledIntoView)
{
    startJobs(8);
    auto* viewer = new ProgressViewDialog(nullptr, &m_manager);
    viewer->open();
    QPointer<QWidget> shell = viewer->getShell();
    shell->resize(300, 200);
    // Lets the layout take up the new size; before that the scroll bar's range need not match it.
    QApplication::processEvents();
    QScrollBar* bar = viewer->scrolledArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "eight rows must not fit into 200 pixels";
    ASSERT_EQ(bar->value(), 0);

    QWidget* last = viewer->rows().last();
    // The event goes straight to the stop bar inside the row, so the test needs no active window
    // and no real change of focus.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(last->findChild<ProgressStopBar*>(), &focus);
    const QWidget* content = viewer->scrolledArea()->widget();
    // Lower edge of the last row in content coordinates. With an edge at 480 and a viewport 180
    // high the bar must stand at 300, which puts the row flush with the bottom of the view.
    const int bottom = last->mapTo(content, QPoint(0, 0)).y() + last->height();
    EXPECT_EQ(bar->value(), bottom - viewer->scrolledArea()->viewport()->height());

    delete shell;
}

} // namespace
