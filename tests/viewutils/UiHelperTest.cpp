/*
 * Tests how UiHelper reports exceptions and hands out images. In most of the report tests a
 * ScopedDialogAnswers stands in for the user and records the requested boxes, whose text and title
 * are then checked; the fixture sends the log to a file that can be read back. The image tests
 * need no fixture and work on the one registry behind UiHelper, so what one of them loads or
 * disposes is seen by the next.
 */
#include "ViewUtilsTestHelpers.h"
#include "TestSupport.h"

#include "util/AppLogger.h"
#include "util/KvException.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <thread>

namespace {

std::shared_ptr<const KvException> withCause(const QString& message, const QString& causeMessage)
{
    return std::make_shared<RuntimeException>(message, std::make_shared<IOException>(causeMessage));
}

// Gives a null string when the file cannot be opened, so a missing log shows up as a failed
// contains check. The name must match the one the fixture sets.
QString readLog(const testsupport::ScopedWorkDir& dir)
{
    QFile file(dir.filePath(QStringLiteral("file.log")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

class UiHelperTest : public viewtest::LoggedWorkDirTest {};

// A nullptr message or cause stands for a null QString, that is, an exception without text.
struct MessageCase {
    const char* message;
    const char* cause;
    const char* shown;
};

TEST_F(UiHelperTest, BoxShowsMessageAndDifferingCause)
{
    // The first row differs only in case, "A" and "a", and so the cause is not repeated. With "b"
    // it follows under "Reason:"; without a message the cause stands alone, and with neither a
    // fixed text is shown.
    const MessageCase cases[] = {
        {"A", "a", "A"},
        {"A", "b", "A\n\nReason:\nb"},
        {nullptr, "b", "b"},
        {nullptr, nullptr, "Exception while running dialog - see log!"},
    };
    QWidget parent;
    for (const MessageCase& c : cases) {
        // A new recorder for each case, so that the count is 1 and the request is at index 0 every
        // time.
        ScopedDialogAnswers answers;
        const QString message = c.message ? QString::fromUtf8(c.message) : QString();
        const QString cause = c.cause ? QString::fromUtf8(c.cause) : QString();
        const RuntimeException failure(message, std::make_shared<IOException>(cause));
        UiHelper::showExceptionInShell(failure, &parent);
        ASSERT_EQ(answers.count(), 1) << c.shown;
        EXPECT_EQ(answers.requests().at(0).text, QString::fromUtf8(c.shown));
        EXPECT_EQ(answers.requests().at(0).title, QStringLiteral("Error"));
    }
}

TEST_F(UiHelperTest, LongMessageIsWrappedAndTitleKept)
{
    QWidget parent;
    ScopedDialogAnswers answers;
    // 30 words of four letters with single spaces make 149 characters. Twelve words take 59 and a
    // thirteenth would make 64, so a limit of 60 needs at least three lines.
    const QString longText = QStringLiteral("word ").repeated(30).trimmed();
    UiHelper::showErrorInShell(QStringLiteral("Export"), RuntimeException(longText), &parent);
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.requests().at(0).title, QStringLiteral("Export"));
    for (const QString& line : answers.requests().at(0).text.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 60);
    EXPECT_FALSE(answers.requests().at(0).details.isEmpty()); // the trace goes with the box, unseen
}

TEST_F(UiHelperTest, LogEntryCarriesBuildAndTraceEvenWithoutActiveWindow)
{
    ScopedDialogAnswers answers;
    // The test means something only without an active window: showException is given no parent,
    // and no box may open, yet the log entry must be written.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    UiHelper::showException(*withCause(QStringLiteral("A"), QStringLiteral("b")));
    EXPECT_EQ(answers.count(), 0);
    const QString log = readLog(m_dir);
    EXPECT_TRUE(log.contains(QStringLiteral("Build: 20100317-1936: null\nA\n\nReason:\nb\n"))) << log.toStdString();
    // Neither message contains this class name, so it can only come from the trace of the cause.
    EXPECT_TRUE(log.contains(QStringLiteral("IOException"))) << log.toStdString();
}

TEST_F(UiHelperTest, ReportFromWorkerThreadOpensBoxOnGuiThread)
{
    QWidget parent;
    std::atomic<bool> guiThread{false};
    std::atomic<int> boxes{0};
    // Sets a handler of its own because the thread has to be noted at the moment the box is
    // requested.
    DialogAnswerSeam::setHandler([&](const DialogRequest&) {
        ++boxes;
        guiThread = QThread::currentThread() == qApp->thread();
        return 0;
    });
    std::atomic<bool> done{false};
    std::thread worker([&]() {
        UiHelper::showExceptionInShell(RuntimeException(QStringLiteral("late")), &parent);
        done = true;
    });
    // This thread has to handle events while the worker reports, or the box could not open here;
    // hence the wait before join.
    EXPECT_TRUE(viewtest::waitUntil([&]() { return done.load(); }));
    worker.join();
    // The handler refers to local variables of this test and must be gone before they are.
    DialogAnswerSeam::setHandler({});
    EXPECT_EQ(boxes.load(), 1);
    EXPECT_TRUE(guiThread.load());
}

TEST_F(UiHelperTest, ListenerFailureIsShownOverActiveWindowAndStopsThere)
{
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    // The window system may activate the window with a delay. The listener is given no parent, so
    // its box depends on this window being active.
    ASSERT_TRUE(viewtest::waitUntil([&]() { return QApplication::activeWindow() == &window; }, 2000));

    ScopedDialogAnswers answers;
    FunctionListener listener([](const SelectionEvent&) { throw IOException(QStringLiteral("disk full")); });
    EXPECT_NO_THROW(listener.widgetSelected(SelectionEvent{}));
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.requests().at(0).text, QStringLiteral("disk full"));
    // An int is no exception class, yet guard must stop it too and show a box, the second one in
    // this recorder.
    EXPECT_NO_THROW(ListenerBase::guard([]() { throw 42; }));
    EXPECT_EQ(answers.count(), 2);
}

TEST(UiHelperImages, RegistryKeepsOnePictureAndPlaceholderPerName)
{
    const QPixmap stop = UiHelper::getImage(QStringLiteral("stop.gif"));
    ASSERT_FALSE(stop.isNull());
    EXPECT_EQ(stop.size(), QSize(16, 16));
    EXPECT_FALSE(UiHelper::getImageDescriptor(QStringLiteral("stop.gif")).isMissing());
    // Copies of a QPixmap share their cache key, so equal keys prove that the second request made
    // no new picture.
    EXPECT_EQ(UiHelper::getImage(QStringLiteral("stop.gif")).cacheKey(), stop.cacheKey());

    // An unknown name gives the shared placeholder, not a null pixmap; only the descriptor tells
    // that the picture is missing.
    const QPixmap missing = UiHelper::getImage(QStringLiteral("no-such-picture.gif"));
    EXPECT_EQ(missing.cacheKey(), ImageRegistry::missingImage().cacheKey());
    EXPECT_TRUE(UiHelper::getImageDescriptor(QStringLiteral("no-such-picture.gif")).isMissing());

    // A null name is a programming error in both lookups, with the same text.
    for (const auto& lookup : std::initializer_list<std::function<void()>>{
             [] { UiHelper::getImage(QString()); }, [] { UiHelper::getImageDescriptor(QString()); }}) {
        try {
            lookup();
            ADD_FAILURE() << "a null file name was accepted";
        } catch (const IllegalStateException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Assertion failed: Value of filename is null."));
        }
    }
}

} // namespace

namespace {
TEST(UiHelperImages, DisposeReleasesEveryImageAndKeepsTheNames)
{
    UiHelper::getImage(QStringLiteral("stop.gif"));
    UiHelper::getImage(QStringLiteral("help.gif"));
    ImageRegistry& registry = UiHelper::getImageRegistry();
    // At least 2, not exactly 2, since other tests may have left images in the shared registry.
    ASSERT_GE(registry.imageCount(), 2);
    UiHelper::disposeImageRegistry();
    EXPECT_EQ(registry.imageCount(), 0);
    // A later request makes the picture anew.
    EXPECT_FALSE(UiHelper::getImage(QStringLiteral("stop.gif")).isNull());
    // Only the picture asked for is made again; "help.gif" stays released until someone requests
    // it. The reference taken before the disposal still serves.
    EXPECT_EQ(registry.imageCount(), 1);
}
} // namespace
