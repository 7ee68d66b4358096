/*
 * Drives sliding notices through their life: built, queued, raised, left standing, held under the
 * pointer and closed. The first test steps the animator by hand, while the fixture's tests let the
 * notices run on their own threads with shortened timings and poll the phase through waitUntil.
 * Notices share one static list of open popups and take turns in the order they were made, so
 * creation order matters within a test, and the fixture empties the list before the next one
 * starts. Links go to a recording opener, which the last test reads back.
 */
#include "ViewUtilsTestHelpers.h"

#include "platform/Platform.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/UrlOpener.h"
#include "viewutils/SlideyAnimator.h"
#include "viewutils/SlideyPopup.h"
#include "viewutils/SlideyThread.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

using viewtest::waitUntil;
using Phase = SlideyThread::Phase;

TEST(SlideyAnimatorTest, RisesInTwelveStepsAndLeavesWithTheBottomFixed)
{
    QWidget shell(nullptr, Qt::Window);
    const QRect target(500, 300, 200, 100);
    SlideyAnimator rise(&shell, target, SlideyAnimator::UP, true);
    rise.startRising();
    // Rising begins as a strip of height 0 on the target's bottom edge, at y 300 + 100 = 400.
    EXPECT_EQ(*rise.bounds(), QRect(500, 400, 200, 0));
    int steps = 0;
    int lastY = rise.bounds()->y();
    // The cap of 50 keeps an animator that does not finish from hanging the test.
    while (!rise.isFinished() && steps < 50) {
        rise.step();
        ++steps;
        EXPECT_LE(lastY - rise.bounds()->y(), 9);
        EXPECT_EQ(rise.bounds()->y() + rise.bounds()->height(), 400);
        lastY = rise.bounds()->y();
    }
    // A step covers at most 9 pixels: eleven steps make 99 of the 100, and the twelfth does the
    // last one.
    EXPECT_EQ(steps, 12);
    EXPECT_EQ(*rise.bounds(), target);
    EXPECT_EQ(shell.frameGeometry(), target);

    // No target is given here: leaving starts from the shell's own geometry, which the rise above
    // left at y 300 with height 100. This part therefore depends on the first.
    SlideyAnimator leave(&shell, QRect(), SlideyAnimator::DOWN, false);
    EXPECT_FALSE(leave.isFinished());
    steps = 0;
    while (!leave.isFinished() && steps < 50) {
        leave.step();
        ++steps;
        EXPECT_EQ(leave.bounds()->y() + leave.bounds()->height(), 400);
    }
    EXPECT_EQ(steps, 12);
    EXPECT_FALSE(shell.isVisible());

    QWidget side(nullptr, Qt::Window);
    side.setGeometry(0, 0, 30, 50);
    SlideyAnimator right(&side, QRect(), SlideyAnimator::RIGHT, false);
    right.step();
    right.step();
    // Two steps of 9 move the left edge from 0 to 18 and cut the width from 30 to 12, so the right
    // edge stays at 30.
    EXPECT_EQ(*right.bounds(), QRect(18, 0, 12, 50));
    right.step();
    EXPECT_TRUE(right.isFinished());
}

class SlideyPopupTest : public viewtest::LoggedWorkDirTest {
protected:
    void SetUp() override
    {
        LoggedWorkDirTest::SetUp();
        SlideyThread::setTimings(1, 5, 60);
        Platform::setUrlOpener(m_opener);
    }
    void TearDown() override
    {
        for (SlideyPopup* popup : SlideyPopup::getOpenPopups())
            SlideyPopup::close(popup);
        // The list has to be empty before the timings and the opener are reset, or a notice still
        // leaving would run on into the next test.
        EXPECT_TRUE(waitUntil([]() { return SlideyPopup::getOpenPopups().isEmpty(); }));
        // Deferred deletions normally wait until control returns to an event loop, which a test
        // body does not do, so they are flushed explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SlideyThread::resetTimings();
        Platform::setUrlOpener(nullptr);
        LoggedWorkDirTest::TearDown();
    }
    // The tests never delete the returned notice themselves; closing it is what leads to its
    // deletion.
    static SlideyPopup* make(int kind, const QString& message = QStringLiteral("Hello"), QList<PopupButton> buttons = {})
    {
        return new SlideyPopup(QStringLiteral("Karvex"), QPixmap(), kind, QStringLiteral("Title"), message, buttons);
    }
    // A notice has no thread until its turn to rise comes, so a queued one reads as Idle.
    static Phase phase(SlideyPopup* popup)
    {
        return popup->getThread() ? popup->getThread()->phase() : Phase::Idle;
    }
    static QWidget* content(SlideyPopup* popup) { return popup->getShell()->findChild<QWidget*>(QStringLiteral("content")); }

    std::shared_ptr<RecordingUrlOpener> m_opener = std::make_shared<RecordingUrlOpener>();
};

TEST_F(SlideyPopupTest, BuildsTitleIconToolTipAndButtons)
{
    SlideyPopup* plain = make(4, QStringLiteral("no links"));
    // Kind 4 adds no word to the window title, but the blank after the first argument stays.
    EXPECT_EQ(plain->getShell()->windowTitle(), QStringLiteral("Karvex "));
    EXPECT_TRUE(plain->getShell()->findChild<QLabel*>(QStringLiteral("icon"))->pixmap().isNull());
    EXPECT_TRUE(plain->getLinkWidget()->toolTip().isEmpty());
    EXPECT_EQ(plain->getShell()->findChild<QWidget*>(QStringLiteral("buttons")), nullptr);
    EXPECT_TRUE(plain->isKeepOpen());
    const QFont normal = QLabel().font();
    const QFont title = plain->getShell()->findChild<QLabel*>(QStringLiteral("title"))->font();
    EXPECT_TRUE(title.bold());
    // lround rounds halves away from zero: a normal font of 9 points gives 13.5 and so a title of
    // 14.
    EXPECT_EQ(title.pointSize(), int(std::lround(normal.pointSizeF() * 1.5)));

    int pressed = 0;
    SlideyPopup* info = make(SlideyPopup::ICON_INFORMATION,
                             QStringLiteral("<a href=\"https://a\">A</a> and <A HREF=\"https://b\">B</A>"),
                             {PopupButton{QStringLiteral("Download"),
                                          std::make_shared<FunctionListener>([&](const SelectionEvent&) { ++pressed; })}});
    EXPECT_EQ(info->getShell()->windowTitle(), QStringLiteral("Karvex Information"));
    EXPECT_FALSE(info->isKeepOpen());
    // One line per link, as text, colon and address. The second link shows that tags written in
    // capitals count too.
    EXPECT_EQ(info->getLinkWidget()->toolTip(), QStringLiteral("A: https://a\nB: https://b"));
    auto* row = info->getShell()->findChild<QWidget*>(QStringLiteral("buttons"));
    ASSERT_NE(row, nullptr);
    // click() runs the listener before it returns, so the count can be checked at once.
    row->findChild<QPushButton*>()->click();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(make(SlideyPopup::ICON_ERROR)->getShell()->windowTitle(), QStringLiteral("Karvex Error"));
    EXPECT_EQ(make(SlideyPopup::ICON_WARNING)->getShell()->windowTitle(), QStringLiteral("Karvex Warning"));
}

TEST_F(SlideyPopupTest, HeightStaysBetween100And450AtTheBottomRight)
{
    SlideyPopup* shortOne = make(SlideyPopup::ICON_ERROR, QStringLiteral("x"));
    SlideyPopup* longOne = make(SlideyPopup::ICON_ERROR, QString(QStringLiteral("many words here ")).repeated(300));
    EXPECT_EQ(content(shortOne)->size(), QSize(200, 100));
    EXPECT_EQ(content(longOne)->size(), QSize(200, 450));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The bounds are the final place and are known from construction on, even for the long notice,
    // which is still queued behind the short one.
    EXPECT_EQ(shortOne->getBounds().bottomRight(), area.bottomRight());
    EXPECT_EQ(longOne->getBounds().bottomRight(), area.bottomRight());
    ASSERT_TRUE(waitUntil([&]() { return phase(shortOne) == Phase::Standing; }));
    // Standing, the window's frame is in the corner and the content keeps its size.
    EXPECT_EQ(shortOne->getShell()->frameGeometry().bottomRight(), area.bottomRight());
    EXPECT_EQ(shortOne->getShell()->geometry().size(), QSize(200, 100));
}

TEST_F(SlideyPopupTest, InformationLeavesButHoverHoldsItWithoutAFreshCount)
{
    SlideyPopup* info = make(SlideyPopup::ICON_INFORMATION);
    ASSERT_TRUE(waitUntil([&]() { return phase(info) == Phase::Standing; }));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(info->getShell(), &enter);
    EXPECT_TRUE(info->isKeepOpen());
    // Onto the link and back onto the background: Qt tells only the controls.
    QApplication::sendEvent(info->getLinkWidget(), &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(info->getLinkWidget(), &leave);
    EXPECT_TRUE(info->isKeepOpen());
    // Read while the notice is held and compared after the wait below: equal values show that the
    // count neither ran down nor was set back to its full length.
    const int held = info->getThread()->timeLeft();
    // Twenty ticks with the pointer on it: the time stands still.
    for (int i = 0; i < 20; ++i)
        QTest::qWait(5);
    EXPECT_EQ(phase(info), Phase::Standing);
    EXPECT_EQ(info->getThread()->timeLeft(), held);
    // Leaving the shell itself ends the hold, unlike leaving the link; the remaining time then
    // runs out and the notice goes without being closed.
    QApplication::sendEvent(info->getShell(), &leave);
    EXPECT_FALSE(info->isKeepOpen());
    ASSERT_TRUE(waitUntil([&]() { return SlideyPopup::getOpenPopups().isEmpty(); }));
}

TEST_F(SlideyPopupTest, ErrorStaysUntilClosedThenTheNextRises)
{
    SlideyPopup* error = make(SlideyPopup::ICON_ERROR);
    SlideyPopup* waiting = make(SlideyPopup::ICON_WARNING);
    EXPECT_EQ(error->getNext(), waiting);
    ASSERT_TRUE(waitUntil([&]() { return phase(error) == Phase::Standing; }));
    QTest::qWait(100); // longer than the shortened display time
    EXPECT_EQ(phase(error), Phase::Standing);
    EXPECT_TRUE(waiting->isWaiting());
    error->getShell()->close(); // the user's close button
    ASSERT_TRUE(waitUntil([&]() { return phase(waiting) == Phase::Standing; }));
    // The closed notice is already off the list by the time the next one stands.
    EXPECT_EQ(SlideyPopup::getOpenPopups(), QList<SlideyPopup*>{waiting});
}

TEST_F(SlideyPopupTest, ThreeInformationNoticesRiseOneAtATime)
{
    // Braced initialisers are evaluated from left to right, so the order in this list is also the
    // order in the queue.
    QList<SlideyPopup*> popups{make(SlideyPopup::ICON_INFORMATION), make(SlideyPopup::ICON_INFORMATION),
                               make(SlideyPopup::ICON_INFORMATION)};
    QList<Phase> seenWhenNextStarted;
    for (int i = 1; i < 3; ++i) {
        ASSERT_TRUE(waitUntil([&]() { return popups[i]->getThread() != nullptr; }));
        // The successor gets its thread when the notice before it starts to leave, not once that
        // one is gone, so the phase is read as soon as the thread appears.
        seenWhenNextStarted << popups[i - 1]->getThread()->phase();
        // For i = 1 the third notice must still be waiting; for i = 2 no notice follows, and the
        // right-hand side lets the check pass.
        EXPECT_TRUE(popups[i + 1 < 3 ? i + 1 : i]->isWaiting() || i == 2);
    }
    EXPECT_EQ(seenWhenNextStarted, (QList<Phase>{Phase::Leaving, Phase::Leaving}));
    ASSERT_TRUE(waitUntil([]() { return SlideyPopup::getOpenPopups().isEmpty(); }));
}

TEST_F(SlideyPopupTest, ANoticeQueuedLateStillShows)
{
    // Behind a notice that is already leaving: up at once.
    SlideyPopup* first = make(SlideyPopup::ICON_INFORMATION);
    ASSERT_TRUE(waitUntil([&]() { return phase(first) == Phase::Leaving; }, 5000));
    SlideyPopup* late = make(SlideyPopup::ICON_ERROR);
    // The thread is there as soon as the constructor returns, with no event processed in between.
    EXPECT_NE(late->getThread(), nullptr);
    // Behind one closed while the queue waited: it rises once the one up goes.
    SlideyPopup* gone = make(SlideyPopup::ICON_ERROR);
    SlideyPopup* behind = make(SlideyPopup::ICON_ERROR);
    // This notice is closed before it had a turn. The one behind it must not rise past the one
    // still up, nor stay stuck after a predecessor that will never leave.
    SlideyPopup::close(gone);
    QCoreApplication::processEvents();
    EXPECT_TRUE(behind->isWaiting());
    SlideyPopup::close(late);
    ASSERT_TRUE(waitUntil([&]() { return phase(behind) == Phase::Standing; }));
}

TEST_F(SlideyPopupTest, WaitUntilClosedReturnsOnceTheWindowIsGone)
{
    SlideyPopup* popup = make(SlideyPopup::ICON_ERROR);
    // The timer has to be queued before the blocking call: it fires from the events processed
    // during the wait, and an error notice would not leave by itself.
    QTimer::singleShot(0, [popup]() { SlideyPopup::close(popup); });
    popup->waitUntilClosed();
    EXPECT_TRUE(SlideyPopup::getOpenPopups().isEmpty());
}

// Notes on which thread a window's close event arrives.
class CloseThreadWatcher : public QObject {
public:
    // Passing on the base class result, which is false, lets the close event reach the window, so
    // watching does not keep it from closing.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            ++closes;
            onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        }
        return QObject::eventFilter(watched, event);
    }
    int closes = 0;
    bool onGuiThread = false;
};

TEST_F(SlideyPopupTest, CloseFromAWorkerIsDoneOnTheGuiThread)
{
    SlideyPopup* popup = make(SlideyPopup::ICON_ERROR);
    ASSERT_TRUE(waitUntil([&]() { return phase(popup) == Phase::Standing; }));
    CloseThreadWatcher watcher;
    popup->getShell()->installEventFilter(&watcher);

    // Atomic because the worker sets it while this thread polls it.
    std::atomic<bool> returned{false};
    std::thread worker([&]() {
        SlideyPopup::close(popup);
        returned = true;
    });
    // The worker waits for the GUI thread, which runs here.
    EXPECT_TRUE(waitUntil([&]() { return returned.load(); }));
    // Joined only after the polling above: joining straight away would block the GUI thread while
    // the worker waits for it, and neither would go on.
    worker.join();
    EXPECT_EQ(watcher.closes, 1);
    EXPECT_TRUE(watcher.onGuiThread);
    EXPECT_TRUE(SlideyPopup::getOpenPopups().isEmpty());

    // Once the notice is deleted, a worker still holding it hands nothing
    // over: it returns without the GUI thread's help.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A future can be waited for with a time limit, which join() does not offer, so a stuck worker
    // shows up as a failed check.
    std::promise<void> lateDone;
    std::future<void> late = lateDone.get_future();
    std::thread lateWorker([&]() {
        SlideyPopup::close(popup);
        lateDone.set_value();
    });
    // This thread blocks on purpose: a worker that handed work over would
    // wait for it in vain.
    EXPECT_EQ(late.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    // When it did hand over, let the work run so that the worker can end.
    waitUntil([&]() { return late.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // A std::thread that is still joinable when destroyed terminates the program, and the worker
    // uses locals of this test by reference.
    lateWorker.join();
}

TEST_F(SlideyPopupTest, OnlyWebLinksAreOpened)
{
    SlideyPopup* popup = make(SlideyPopup::ICON_ERROR, QStringLiteral("<a href=\"file:///etc/passwd\">f</a>"));
    // Emitting the label's signal takes the place of a click. The address carried by the signal is
    // what gets judged: the last two addresses do not occur in the message at all.
    emit popup->getLinkWidget()->linkActivated(QStringLiteral("file:///etc/passwd"));
    emit popup->getLinkWidget()->linkActivated(QStringLiteral("javascript:alert(1)"));
    EXPECT_TRUE(m_opener->urls().isEmpty());
    emit popup->getLinkWidget()->linkActivated(QStringLiteral("https://example.org/history"));
    ASSERT_EQ(m_opener->urls().size(), 1);
    EXPECT_EQ(m_opener->urls().first().host(), QStringLiteral("example.org"));
}

} // namespace
