#include "addressparser/export/ExportResultNotice.h"
#include "TestSupport.h"
#include "util/AppLogger.h"
#include "util/ExportException.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ProgressJobThread.h"
#include "viewutils/ProgressThreadRunner.h"

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The outcome of one job whose start window is `shell` (deleted before the
// notice runs when `closeFirst` is set), as the boxes it opens.
QList<DialogRequest> noticeBoxes(bool closeFirst, bool failed)
{
    PreferenceStore store;
    QWidget mainWindow;
    auto runner = std::make_shared<ProgressThreadRunner>(nullptr, &store, QStringLiteral("VCard"), QStringLiteral(""));
    auto* shell = new QWidget;
    auto thread = std::make_shared<ProgressJobThread>([](ProgressMonitor&) {}, shell, runner,
                                                      ProgressJobThread::FinishedHandler());
    if (failed)
        runner->setFailure(std::make_shared<ExportException>(QStringLiteral("disk full")));
    if (closeFirst)
        delete shell;
    ScopedDialogAnswers answers;
    ExportResultNotice(thread, runner, &mainWindow, &store).run();
    if (!closeFirst)
        delete shell;
    return answers.requests();
}

TEST(ExportResultNoticeTest, StartWindowClosedBeforeTheJobEnds)
{
    testsupport::ScopedWorkDir dir;
    AppLogger::setConsoleEnabled(false);
    AppLogger::setLogFilePath(dir.filePath(QStringLiteral("file.log")));
    // Still open: the usual notice and error dialog.
    QList<DialogRequest> boxes = noticeBoxes(false, false);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("The Contact was exported."));
    boxes = noticeBoxes(false, true);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].kind, QStringLiteral("errorStatus"));

    // Closed: a success shows nothing, a failure goes to the error report
    // (its log entry; with no window active it opens no box).
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_TRUE(noticeBoxes(true, false).isEmpty());
    EXPECT_TRUE(noticeBoxes(true, true).isEmpty());
    QFile log(dir.filePath(QStringLiteral("file.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString entries = QString::fromUtf8(log.readAll());
    AppLogger::setLogFilePath(QString());
    EXPECT_TRUE(entries.contains(QStringLiteral("Cannot export Contact!\ndisk full"))) << entries.toStdString();
}

} // namespace
