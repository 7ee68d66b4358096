#include "viewutils/ProgressMonitorState.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressMonitorStateTest, WorkIsCappedAtTheTotalAndNeverReset)
{
    ProgressMonitorState monitor;
    EXPECT_EQ(monitor.getTaskName(), QStringLiteral(""));
    EXPECT_FALSE(monitor.getTaskName().isNull());
    // Before a task the total is 0, so nothing counts.
    monitor.worked(3);
    EXPECT_EQ(monitor.getWorked(), 0.0);

    monitor.beginTask(QStringLiteral("Exporting"), 5);
    monitor.worked(10);
    EXPECT_EQ(monitor.getWorked(), 5.0);
    monitor.internalWorked(0);
    EXPECT_EQ(monitor.getWorked(), 5.0);

    // A second task keeps what was done; a smaller total caps it again.
    monitor.beginTask(QStringLiteral("Again"), 20);
    EXPECT_EQ(monitor.getWorked(), 5.0);
    monitor.internalWorked(2.5);
    EXPECT_EQ(monitor.getWorked(), 7.5);
    monitor.beginTask(QStringLiteral("Smaller"), 6);
    monitor.internalWorked(0.25);
    EXPECT_EQ(monitor.getWorked(), 6.0);
    EXPECT_EQ(monitor.getTotalWork(), 6);

    // Neither a sub-task nor the end of the task changes what the rows show.
    monitor.setChanged(false);
    monitor.subTask(QStringLiteral("detail"));
    monitor.done();
    EXPECT_FALSE(monitor.isChanged());
    EXPECT_EQ(monitor.getTaskName(), QStringLiteral("Smaller"));
    EXPECT_EQ(monitor.getWorked(), 6.0);
}

TEST(ProgressMonitorStateTest, TaskTextMarksAChangeCancelIsKept)
{
    ProgressMonitorState monitor;
    EXPECT_FALSE(monitor.isChanged());
    monitor.setTaskName(QStringLiteral("Writing card"));
    EXPECT_TRUE(monitor.isChanged());
    EXPECT_EQ(monitor.getTaskName(), QStringLiteral("Writing card"));
    monitor.setChanged(false);
    EXPECT_FALSE(monitor.isChanged());
    monitor.beginTask(QStringLiteral("Export"), 1);
    EXPECT_TRUE(monitor.isChanged());

    EXPECT_FALSE(monitor.isCanceled());
    monitor.setCanceled(true);
    EXPECT_TRUE(monitor.isCanceled());
    monitor.setCanceled(false);
    EXPECT_FALSE(monitor.isCanceled());
}

} // namespace
