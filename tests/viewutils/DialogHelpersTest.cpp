/*
 * Tests helpers around windows and threads: scrolling to a focused field, disposing of resources,
 * modal dialogs, stoppable workers, the shared poller, the busy cursor and a message box with a
 * check box. Dialogs are answered by scoped objects that have to exist before the dialog opens,
 * since opening it blocks the test. Work posted to the GUI thread runs only when a test turns the
 * event loop, and objects that may be deleted on the way are watched through QPointer.
 */
#include "ViewUtilsTestHelpers.h"
#include "ModalBoxDriver.h"

#include "addressparser/parser/ParseFlag.h"
#include "util/AppLogger.h"
#include "util/KvException.h"
#include "viewutils/AsyncFlagRunner.h"
#include "viewutils/BusyRunner.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/DontShowAgainMessageDialog.h"
#include "viewutils/NotifyingDialog.h"
#include "viewutils/PollingTimerThread.h"
#include "viewutils/ResourceDisposer.h"
#include "viewutils/ScrollIntoViewListener.h"
#include "viewutils/StoppableThread.h"
#include "viewutils/UiClock.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(ScrollIntoViewListenerTest, Origin)
{
    struct Case {
        QRect control;
        QPoint origin;
        QPoint expected;
        const char* what;
    };
    // The origin is the content point at the view's upper left corner, and each axis is worked out
    // on its own. For "below", 300 + 20 - 100 gives 220; for "right", 250 + 80 - 200 gives 130. An
    // axis on which the control is already visible keeps its origin, as y = 40 does in the "left"
    // case.
    const QSize visible(200, 100);
    const Case cases[] = {
        {{10, 20, 50, 20}, {0, 0}, {0, 0}, "already visible"},
        {{10, 40, 50, 20}, {0, 120}, {0, 40}, "above: up to its top"},
        {{-5, 40, 50, 20}, {30, 40}, {0, 40}, "left of the area: never below 0"},
        {{10, 300, 50, 20}, {0, 0}, {0, 220}, "below: its bottom at the lower edge"},
        {{250, 10, 80, 20}, {0, 0}, {130, 0}, "right: its right edge at the right edge"},
        {{10, 50, 50, 300}, {0, 0}, {0, 250}, "taller than the view: aligned at its bottom"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ScrollIntoViewListener::scrolledOrigin(c.control, visible, c.origin)) << c.what;
}

TEST(ScrollIntoViewListenerTest, FocusScrollsTheArea)
{
    QScrollArea area;
    auto* content = new QWidget;
    content->setFixedSize(300, 1000);
    auto* field = new QLineEdit(content);
    field->setGeometry(10, 900, 100, 24);
    area.setWidget(content);
    area.resize(200, 200);
    area.show();
    // The window must be laid out first, so that the viewport height and the scroll bar range are
    // real.
    QApplication::processEvents();
    new ScrollIntoViewListener(&area, field);

    QFocusEvent in(QEvent::FocusIn);
    // sendEvent() delivers at once and does not need the window to be active, so the scroll
    // position can be read right after it.
    QCoreApplication::sendEvent(field, &in);
    const int top = area.verticalScrollBar()->value();
    const int visible = area.viewport()->height();
    EXPECT_GT(top, 0);
    // The field ends at 900 + 24 = 924 in the content, and that edge lands on the viewport's lower
    // edge. The viewport's height is used because a horizontal scroll bar can take part of the
    // area's 200 pixels.
    EXPECT_EQ(924 - visible, top);
}

TEST(ResourceDisposerTest, DisposesWidgetsAndPicturesSkipsTheRest)
{
    auto* first = new QLabel;
    auto* notAWidget = new QTimer;
    auto* second = new QLabel;
    QPointer<QLabel> firstAlive(first), secondAlive(second);
    QPointer<QTimer> timerAlive(notAWidget);
    QPixmap picture(4, 4);

    ResourceDisposer disposer;
    disposer.add(first);
    disposer.add(notAWidget);
    disposer.add(picture);
    disposer.add(QFont());
    disposer.add(second);
    disposer.disposeAll();

    EXPECT_TRUE(firstAlive.isNull());
    EXPECT_TRUE(secondAlive.isNull());
    ASSERT_FALSE(timerAlive.isNull());
    // The picture is emptied in place and no entry is removed, so the count stays 5 and a second
    // disposeAll() meets the same entries again.
    EXPECT_TRUE(std::get<QPixmap>(disposer.at(2)).isNull());
    EXPECT_EQ(5, disposer.size());
    EXPECT_NO_FATAL_FAILURE(disposer.disposeAll()) << "widgets already gone";
    // The disposer deletes widgets but not other objects, so the timer is still the test's to
    // delete.
    delete notAWidget;
}

// Writes its calls into a list that the owner callback also writes to, which makes the order
// between the two visible. The list is not owned and must outlive the helper.
class RecordingHelper : public SimpleDialogHelper {
public:
    explicit RecordingHelper(QStringList* events) : m_events(events) {}
    QWidget* createContents(QWidget* parent) override
    {
        m_events->append(QStringLiteral("contents"));
        return new QLabel(QStringLiteral("text"), parent);
    }
    void setResult(int result) override { m_events->append(QStringLiteral("result %1").arg(result)); }

private:
    QStringList* m_events;
};

TEST(NotifyingDialogTest, OwnerHearsOfTheCloseFirst)
{
    for (int answer : {int(QDialog::Accepted), int(QDialog::Rejected)}) {
        QStringList events;
        RecordingHelper helper(&events);
        NotifyingDialog dialog(nullptr, &helper, [&events]() { events.append(QStringLiteral("owner")); });
        ScopedDialogAnswers answers(answer);
        EXPECT_EQ(answer, dialog.openModal());
        // The contents are built before the dialog is answered; on closing, the owner is told
        // before the helper gets the result, for acceptance and rejection alike.
        EXPECT_EQ(QStringList({QStringLiteral("contents"), QStringLiteral("owner"), QStringLiteral("result %1").arg(answer)}),
                  events);
        EXPECT_EQ(1, answers.count());
    }
}

TEST(NotifyingDialogTest, FailingOwnerDoesNotKeepTheDialogOpen)
{
    AppLogger::setConsoleEnabled(false);
    QStringList events;
    RecordingHelper helper(&events);
    // The exception must not escape from openModal(): the dialog still closes, and the helper
    // still gets its result, where 1 is QDialog::Accepted.
    NotifyingDialog dialog(nullptr, &helper, []() { throw IllegalStateException(QStringLiteral("owner broke")); });
    ScopedDialogAnswers answers(QDialog::Accepted);
    EXPECT_EQ(int(QDialog::Accepted), dialog.openModal());
    EXPECT_TRUE(events.contains(QStringLiteral("result 1")));
}

// Counts rounds until the stop flag is set; nothing else ends the loop, so a test that starts it
// has to call requestStop().
class CountingThread : public StoppableThread<ParseFlag> {
public:
    CountingThread() : StoppableThread<ParseFlag>(QStringLiteral("Counter")) {}
    // Atomic because the worker adds to it while the test reads it.
    std::atomic<int> rounds{0};

protected:
    void run() override
    {
        const auto flag = getStopFlag();
        while (!flag->isSet()) {
            ++rounds;
            QThread::msleep(1);
        }
    }
};

TEST(StoppableThreadTest, StopRequestEndsTheWorker)
{
    CountingThread thread;
    EXPECT_EQ(QStringLiteral("Counter"), thread.objectName());
    EXPECT_FALSE(thread.isStopRequested());
    thread.start();
    // Waits for a first round, so that the stop request meets a worker that is really in its loop.
    ASSERT_TRUE(viewtest::waitUntil([&]() { return thread.rounds.load() > 0; }));
    thread.requestStop();
    EXPECT_TRUE(thread.isStopRequested());
    EXPECT_TRUE(thread.wait(5000));
}

TEST(AsyncFlagRunnerTest, SetsTheFlagOnTheGuiThreadUnlessTheTargetIsGone)
{
    bool flag = false;
    bool onGuiThread = false;
    std::thread poster([&]() {
        AsyncFlagRunner::post([&](bool value) {
            flag = value;
            onGuiThread = QThread::currentThread() == qApp->thread();
        }, true);
    });
    // Joining does not turn the event loop, so the call is posted by now but cannot have run yet.
    poster.join();
    EXPECT_FALSE(flag) << "runs later, not in the caller";
    ASSERT_TRUE(viewtest::waitUntil([&]() { return flag; }));
    EXPECT_TRUE(onGuiThread);

    bool late = false;
    auto* target = new QObject;
    AsyncFlagRunner::post([&](bool value) { late = value; }, true, target);
    // The target goes before the event loop turns, so the pending call has to be dropped instead
    // of run.
    delete target;
    QApplication::processEvents();
    EXPECT_FALSE(late);
}

TEST(PollingTimerThreadTest, PollsUntilTheDeadline)
{
    qint64 now = 1'000'000;
    UiClock::setSource([&now]() { return now; });
    int polls = 0;
    PollingTimerThread* poller = PollingTimerThread::start([&polls]() { ++polls; });
    ASSERT_NE(nullptr, poller);
    EXPECT_TRUE(poller->isRunning());
    ASSERT_TRUE(viewtest::waitUntil([&]() { return polls >= 2; }));
    // The deadline comes from the frozen clock, which is why it can be compared exactly, however
    // long the polls took.
    EXPECT_EQ(1'000'000 + PollingTimerThread::TIMEOUT_MS, poller->getDeadline());

    int otherPolls = 0;
    // A second start while the poller runs returns the same object and ignores the new callback,
    // so otherPolls stays 0.
    EXPECT_EQ(poller, PollingTimerThread::start([&otherPolls]() { ++otherPolls; })) << "one shared poller";

    // Moves the clock exactly onto the deadline, which already counts as expired.
    now += PollingTimerThread::TIMEOUT_MS;
    EXPECT_TRUE(viewtest::waitUntil([&]() { return !poller->isRunning(); }));
    const int finalPolls = polls;
    EXPECT_EQ(0, otherPolls);
    // The source refers to the local variable now, so it must be removed before this test returns.
    UiClock::setSource({});
    poller->stop();
    EXPECT_EQ(finalPolls, polls);
}

TEST(BusyRunnerTest, BusyCursorOnlyWhileTheActionRuns)
{
    bool busyInside = false;
    BusyRunner::run([&]() {
        // overrideCursor() is null when no override is set, so that is checked before the shape is
        // read.
        busyInside = QGuiApplication::overrideCursor() != nullptr
            && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    EXPECT_TRUE(busyInside);
    EXPECT_EQ(nullptr, QGuiApplication::overrideCursor());

    // The exception still reaches the caller, but only after the cursor has been put back.
    EXPECT_THROW(BusyRunner::run([]() { throw IOException(QStringLiteral("disk")); }), IOException);
    EXPECT_EQ(nullptr, QGuiApplication::overrideCursor()) << "restored after a failure";
}

TEST(DontShowAgainMessageDialogTest, TheUsersTickAndButtonAreWhatTheOwnerReads)
{
    struct Case {
        bool tick;
        const char* pressed;
        // Position of the pressed button in the list given to the dialog: "Now" is 0 and "Later"
        // is 1. A name that matches no button gives -1, and the tick is kept even then.
        int index;
    } cases[] = {{true, "Later", 1}, {false, "Now", 0}, {true, "no such button", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        QWidget parent;
        DontShowAgainMessageDialog dialog(&parent, QStringLiteral("Export"), QPixmap(), QStringLiteral("Done."),
                                          QMessageBox::Information, {QStringLiteral("Now"), QStringLiteral("Later")},
                                          0);
        testsupport::ModalBoxDriver user(QString::fromLatin1(c.pressed), c.tick);
        EXPECT_EQ(dialog.open(), c.index);
        ASSERT_EQ(user.texts(), QStringList{QStringLiteral("Done.")});
        EXPECT_TRUE(user.hadCheckBox().value(0));
        // The state outlives the box's widgets, which are gone by now.
        EXPECT_EQ(dialog.isDontShowAgain(), c.tick);
    }
}

} // namespace
