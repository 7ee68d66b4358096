// The launcher's window on the offscreen platform, with made-up windows. The
// program it starts is the test stand-in, built as "karvex" beside this test.
#include "TestSupport.h"
#include "WaitUntil.h"
#include "frmSplash.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>
#include <csignal>

namespace {

const QString FULL_TITLE = QStringLiteral("Karvelo LiteLine  spot it - take it - keep it (Version 2.4.5 - Build: 20100317-1936)");

// The form gets its windows from a callable, so each test decides what a poll sees, while the
// program it starts is a real process.
class frmSplashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set in the test's own environment, which the started program inherits.
        qputenv("SPLASH_STANDIN_RECORD", m_dir.filePath(QStringLiteral("record.txt")).toLocal8Bit());
        qputenv("SPLASH_STANDIN_DELAY_MS", "100000");
    }
    void TearDown() override
    {
        // The stand-in waits for a window that never comes: end it.
        QFile record(m_dir.filePath(QStringLiteral("record.txt")));
        // There is no record if the form started nothing, and then there is nothing to end.
        if (record.open(QIODevice::ReadOnly)) {
            // The pid follows the six characters of "start ": "start 4711" gives 4711.
            for (const QByteArray& line : record.readAll().split('\n'))
                if (line.startsWith("start "))
                    ::kill(line.mid(6).toInt(), SIGTERM);
        }
        qunsetenv("SPLASH_STANDIN_RECORD");
        qunsetenv("SPLASH_STANDIN_DELAY_MS");
    }
    int starts()
    {
        QFile record(m_dir.filePath(QStringLiteral("record.txt")));
        return record.open(QIODevice::ReadOnly) ? int(record.readAll().count("start ")) : 0;
    }

    testsupport::ScopedWorkDir m_dir;
};

TEST_F(frmSplashTest, IsItsPictureCentredWithTheBusyCursor)
{
    // The form is not shown and no event loop runs, so the timers are inspected without firing.
    frmSplash form([]() { return std::vector<WindowFacts>{}; });
    EXPECT_EQ(form.size(), QSize(422, 302));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form.geometry().center(), screen.center());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form.windowType(), Qt::SplashScreen);
    EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
    // The children are found by object name, so renaming one in the form makes this null.
    auto* picture = form.findChild<QLabel*>(QStringLiteral("Picture1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 422, 302));
    auto* callExe = form.findChild<QTimer*>(QStringLiteral("CallExeTimer"));
    auto* closeSplash = form.findChild<QTimer*>(QStringLiteral("CloseSplashTimer"));
    ASSERT_NE(callExe, nullptr);
    ASSERT_NE(closeSplash, nullptr);
    // The program is started by one shot after 10 ms, while the search repeats every 20 ms until
    // it succeeds.
    EXPECT_TRUE(callExe->isSingleShot());
    EXPECT_EQ(callExe->interval(), 10);
    EXPECT_FALSE(closeSplash->isSingleShot());
    EXPECT_EQ(closeSplash->interval(), 20);
}

TEST_F(frmSplashTest, ClosesWithTheArrowCursorOnceAnotherWindowHasTheTitle)
{
    // Captured by reference, so setting it later changes what the next poll sees.
    bool shown = false;
    frmSplash form([&]() {
        return shown ? std::vector<WindowFacts>{{0x7fff0001, true, true, FULL_TITLE}} : std::vector<WindowFacts>{};
    });
    QSignalSpy finished(&form, &frmSplash::finished);
    form.show();
    // Several polls without a match come first, to show that the form stays open and does not
    // start the program again at each poll.
    ASSERT_TRUE(testsupport::waitUntil([&]() { return form.search().pollCount() >= 5; }));
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(starts(), 1);
    shown = true;
    ASSERT_TRUE(testsupport::waitUntil([&]() { return !finished.isEmpty(); }));
    EXPECT_EQ(finished.first().first().toInt(), 0);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(starts(), 1);
}

TEST_F(frmSplashTest, ItsOwnWindowNeverEndsIt)
{
    // The callable refers to the form it is passed to, so it must not be called before the form is
    // constructed. Everything but the id would match, which leaves the id as the only reason to
    // refuse.
    frmSplash form([&]() { return std::vector<WindowFacts>{{form.winId(), true, true, FULL_TITLE}}; });
    QSignalSpy finished(&form, &frmSplash::finished);
    form.show();
    // Twenty polls at 20 ms take about 0.4 seconds.
    ASSERT_TRUE(testsupport::waitUntil([&]() { return form.search().pollCount() >= 20; }));
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(form.isVisible());
}

} // namespace
