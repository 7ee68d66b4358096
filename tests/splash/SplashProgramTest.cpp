// The launcher as a program on a private X server: with and without a window
// manager, with a stand-in for the main program, without one, off X, and
// with the real main program.
#include "TestSupport.h"
#include "WaitUntil.h"
#include "XvfbSession.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <functional>

namespace {

// The last test compares the real main window's whole title with this text, so both blanks after
// the name count.
const QString FULL_TITLE = QStringLiteral("Karvelo LiteLine  spot it - take it - keep it (Version 2.4.5 - Build: 20100317-1936)");
// Xvfb's screen is 1280 x 1024; the picture 422 x 302.
constexpr int CENTRED_X = (1280 - 422) / 2;
// Gives 361, and CENTRED_X gives 429; the placement check allows one pixel either way.
constexpr int CENTRED_Y = (1024 - 302) / 2;

/// What xwininfo tells of a window.
struct Geometry {
    // Minus one means "not read", the same value geometry() returns for a label that is missing,
    // so a window that has gone fails the size checks.
    int x = -1;
    int y = -1;
    int width = -1;
    int height = -1;
    bool viewable = false;
};

/// The stand-in's record: one block per start.
struct Record {
    // Counts every "start" line, so a launcher that started the program twice would show 2 here.
    int starts = 0;
    // Belongs to the latest start. Zero means that nothing was started, and TearDown() relies on
    // that.
    qint64 pid = 0;
    QString argv0;
    QString args;
    qint64 shownAt = 0;
};

class SplashProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testsupport::XvfbSession::available())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(m_install.isValid() && m_work.isValid());
        ASSERT_TRUE(m_x.start()) << m_x.errorText().toStdString();
    }
    void TearDown() override
    {
        // googletest runs TearDown() even after SetUp() skipped or failed, so each process is
        // checked before it is stopped. The launcher goes first, so that it can start nothing more
        // once the record is read.
        if (m_splash.state() != QProcess::NotRunning) {
            m_splash.kill();
            m_splash.waitForFinished(5000);
        }
        // The started program outlives the launcher, so its pid has to come from the record. The
        // test for zero matters: kill() with pid 0 would signal the test's own process group.
        const Record started = record();
        if (started.pid > 0)
            ::kill(pid_t(started.pid), SIGTERM);
        // The real main program writes no such record; its pid is noted by the test that starts
        // it.
        if (m_mainProgramPid > 0)
            ::kill(pid_t(m_mainProgramPid), SIGTERM);
        if (m_wm.state() != QProcess::NotRunning) {
            m_wm.terminate();
            if (!m_wm.waitForFinished(3000))
                m_wm.kill();
            // Collects the process after a kill. If it has already ended, this returns at once.
            m_wm.waitForFinished(1000);
        }
    }

    /// Puts the launcher, and the stand-in as "karvex" when asked, into a folder of their own.
    void install(bool withMainProgram)
    {
        // QFile::copy() keeps the permissions, so the copy can be run. It does not overwrite,
        // which is no trouble in a folder made afresh for each test.
        ASSERT_TRUE(QFile::copy(QStringLiteral(SPLASH_BINARY), installed(QStringLiteral("splash"))));
        if (withMainProgram) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(STANDIN_BINARY), installed(QStringLiteral("karvex"))));
        }
    }
    // An absolute path, because the tests compare it with the argv[0] the launcher passed and with
    // the path in its error message.
    QString installed(const QString& name) const { return QDir(m_install.path()).absoluteFilePath(name); }

    void startWindowManager()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            GTEST_SKIP() << "openbox is not installed";
        QProcessEnvironment env = m_x.environment();
        // Keeps files that openbox looks up or writes under HOME away from the home of whoever
        // runs the tests.
        env.insert(QStringLiteral("HOME"), m_work.path());
        m_wm.setProcessEnvironment(env);
        m_wm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Without a session manager connection, openbox does not depend on the desktop session
        // around the tests.
        m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(m_wm.waitForStarted(5000));
        // The window manager has taken over once it has put up its client list.
        ASSERT_TRUE(waitFor([&]() { return rootProperty(QStringLiteral("_NET_CLIENT_LIST")).contains(QLatin1String("window id")); }))
            << rootProperty(QStringLiteral("_NET_CLIENT_LIST")).toStdString();
    }
    // Returns xprop's text as printed. A missing property still prints a message, so callers look
    // for "window id" and not for an empty result.
    QString rootProperty(const QString& name) const
    {
        return m_x.run(QStringLiteral("xprop"), {QStringLiteral("-root"), name});
    }

    void launch(const QString& program, const QMap<QString, QString>& extra = {})
    {
        QProcessEnvironment env = m_x.environment();
        env.insert(QStringLiteral("HOME"), m_work.path());
        // Keeps the programs off the runtime folder of the session the tests run in.
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("SPLASH_STANDIN_RECORD"), recordFile());
        // Comes after the fixed entries, so a value given by the test wins over them.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            env.insert(it.key(), it.value());
        m_splash.setProcessEnvironment(env);
        // Deliberately not the install folder: a launcher that looked for the main program in the
        // current folder would not find it.
        m_splash.setWorkingDirectory(m_work.path());
        m_splash.start(program, {});
        ASSERT_TRUE(m_splash.waitForStarted(10000));
    }
    QString recordFile() const { return QDir(m_install.path()).absoluteFilePath(QStringLiteral("record.txt")); }
    // Reads the file anew at each call, so it can be polled. A missing file gives the default
    // Record, which means "not started yet". With several blocks, the starts add up and the other
    // fields keep the latest value.
    Record record() const
    {
        Record result;
        QFile file(recordFile());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return result;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // Everything after the first blank, so a value with blanks stays whole: "argv0 /tmp/a
            // b/karvex" gives "/tmp/a b/karvex".
            const QString value = line.section(QLatin1Char(' '), 1);
            if (line.startsWith(QLatin1String("start "))) {
                ++result.starts;
                result.pid = value.toLongLong();
            } else if (line.startsWith(QLatin1String("argv0 "))) {
                result.argv0 = value;
            } else if (line.startsWith(QLatin1String("args "))) {
                result.args = value;
            } else if (line.startsWith(QLatin1String("shown "))) {
                result.shownAt = value.toLongLong();
            }
        }
        return result;
    }

    /// Polls until `done` holds; false after `ms`.
    static bool waitFor(const std::function<bool()>& done, int ms = 20000) { return testsupport::waitUntil(done, ms); }
    /// The first viewable window whose name matches the pattern, or empty.
    QString visibleWindow(const QString& pattern) const
    {
        // xdotool takes the name as a regular expression, hence the ^ and $ in callers that want
        // the exact title, and prints one id per line, of which the first is kept.
        return m_x.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                   QStringLiteral("--name"), pattern})
            .section(QLatin1Char('\n'), 0, 0)
            .trimmed();
    }
    Geometry geometry(const QString& window) const
    {
        const QString info = m_x.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        // Reads the number between the label and the end of its line: "Width: 422" gives 422. The
        // search is case-sensitive, so "Width:" does not hit the "Border width:" line.
        const auto value = [&](const char* label) {
            const int at = int(info.indexOf(QLatin1String(label)));
            return at < 0 ? -1 : info.mid(at + int(qstrlen(label))).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
        };
        return {value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"), value("Height:"),
                info.contains(QLatin1String("Map State: IsViewable"))};
    }
    void screenshot(const QString& name, const Geometry& area) const
    {
        const QString folder = QStringLiteral(KARVEX_TEST_OUTPUT_DIR);
        QDir().mkpath(folder);
        // Stays -1, and so fails the check below, if the run sets no exit code.
        int rc = -1;
        m_x.run(QStringLiteral(SCREEN_GRAB_BINARY),
                {folder + QLatin1Char('/') + name, QString::number(area.x), QString::number(area.y),
                 QString::number(area.width), QString::number(area.height)},
                {}, &rc);
        EXPECT_EQ(rc, 0) << "screenshot " << name.toStdString();
    }

    /// Checks a run with the stand-in up to the end of the launcher.
    void expectSplashUntilTheTitleWindow(bool takeScreenshot)
    {
        // The id is stored by the very poll that found it. A second search afterwards could come
        // too late, when the splash has already closed.
        const QString splash = [&]() {
            QString id;
            waitFor([&]() { return !(id = visibleWindow(QStringLiteral("^Form1$"))).isEmpty(); });
            return id;
        }();
        ASSERT_FALSE(splash.isEmpty()) << m_splash.readAllStandardError().toStdString();
        const Geometry placed = geometry(splash);
        EXPECT_TRUE(placed.viewable);
        EXPECT_EQ(placed.width, 422);
        EXPECT_EQ(placed.height, 302);
        EXPECT_NEAR(placed.x, CENTRED_X, 1);
        EXPECT_NEAR(placed.y, CENTRED_Y, 1);
        // A splash window without decorations: no frame, no task-bar entry.
        EXPECT_TRUE(m_x.run(QStringLiteral("xprop"), {QStringLiteral("-id"), splash, QStringLiteral("_NET_WM_WINDOW_TYPE")})
                        .contains(QLatin1String("_NET_WM_WINDOW_TYPE_SPLASH")));
        if (takeScreenshot)
            screenshot(QStringLiteral("splash.png"), placed);

        ASSERT_TRUE(m_splash.waitForFinished(30000)) << "the launcher did not end";
        // Taken directly after the wait, before any other work, because it is compared with the
        // moment the window was shown.
        const qint64 endedAt = QDateTime::currentMSecsSinceEpoch();
        EXPECT_EQ(m_splash.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_splash.exitCode(), 0) << m_splash.readAllStandardError().toStdString();

        const Record started = record();
        EXPECT_EQ(started.starts, 1);
        EXPECT_EQ(started.argv0, installed(QStringLiteral("karvex")));
        EXPECT_EQ(started.args, QStringLiteral("0 "));
        ASSERT_GT(started.shownAt, 0) << "the stand-in's window never came";
        // Not before the window, and soon after it (one poll, then the exit).
        EXPECT_GT(endedAt, started.shownAt - 200);
        EXPECT_LT(endedAt, started.shownAt + 2000) << "ended " << endedAt - started.shownAt << " ms after the window";
        std::printf("launcher ended %lld ms after the window was shown\n", static_cast<long long>(endedAt - started.shownAt));
    }

    QTemporaryDir m_install;
    QTemporaryDir m_work;
    // Declared before the processes and so destroyed after them: the server outlasts its clients.
    testsupport::XvfbSession m_x;
    QProcess m_wm;
    QProcess m_splash;
    qint64 m_mainProgramPid = 0;
};

TEST_F(SplashProgramTest, UnderAWindowManagerItEndsOnceTheMainWindowIsShown)
{
    startWindowManager();
    install(true);
    launch(installed(QStringLiteral("splash")), {{QStringLiteral("SPLASH_STANDIN_DELAY_MS"), QStringLiteral("3000")}});
    expectSplashUntilTheTitleWindow(true);
}

TEST_F(SplashProgramTest, WithoutAWindowManagerItSearchesTheRootsChildren)
{
    install(true);
    launch(installed(QStringLiteral("splash")), {{QStringLiteral("SPLASH_STANDIN_DELAY_MS"), QStringLiteral("3000")}});
    // Confirms the premise of this test: with no client list on the root window, the launcher has
    // to find the title among the root's children.
    EXPECT_FALSE(rootProperty(QStringLiteral("_NET_CLIENT_LIST")).contains(QLatin1String("window id")));
    expectSplashUntilTheTitleWindow(false);
}

TEST_F(SplashProgramTest, AWindowWithOnlyTheNameKeepsTheSplash)
{
    startWindowManager();
    install(true);
    launch(installed(QStringLiteral("splash")), {{QStringLiteral("SPLASH_STANDIN_DELAY_MS"), QStringLiteral("200")},
                                                 {QStringLiteral("SPLASH_STANDIN_TITLE"), QStringLiteral("Karvelo LiteLine")}});
    // The window has to be there before the wait below, or the polls would prove nothing. Four
    // seconds at one poll per 20 ms are about 200 polls, far from the 2000th, on which the search
    // ends regardless.
    ASSERT_TRUE(waitFor([&]() { return !visibleWindow(QStringLiteral("^Karvelo LiteLine$")).isEmpty(); }));
    // Some seconds of polls that see the window and must not take it.
    EXPECT_FALSE(m_splash.waitForFinished(4000));
    const QString splash = visibleWindow(QStringLiteral("^Form1$"));
    ASSERT_FALSE(splash.isEmpty());
    EXPECT_TRUE(geometry(splash).viewable);
    EXPECT_EQ(record().starts, 1);
}

TEST_F(SplashProgramTest, WithoutTheMainProgramItNamesThePathAndEndsWithOne)
{
    startWindowManager();
    install(false);
    launch(installed(QStringLiteral("splash")));
    QString box;
    // No main program runs here, so a window with exactly this name is the launcher's message box.
    ASSERT_TRUE(waitFor([&]() { return !(box = visibleWindow(QStringLiteral("^Karvelo LiteLine$"))).isEmpty(); }))
        << m_splash.readAllStandardError().toStdString();
    EXPECT_TRUE(visibleWindow(QStringLiteral("^Form1$")).isEmpty()) << "the splash is hidden while the message shows";
    screenshot(QStringLiteral("splash-no-main-program.png"), geometry(box));
    // The key press goes to the active window, so the box is activated first; --sync waits until
    // that has happened. This request is handled by the window manager, which is why the test
    // starts one.
    m_x.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), box});
    m_x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(m_splash.waitForFinished(15000));
    EXPECT_EQ(m_splash.exitCode(), 1);
    const QString message = QString::fromLocal8Bit(m_splash.readAllStandardError());
    EXPECT_TRUE(message.contains(installed(QStringLiteral("karvex")))) << message.toStdString();
}

TEST_F(SplashProgramTest, OffXItStartsTheMainProgramAndEnds)
{
    install(true);
    launch(installed(QStringLiteral("splash")), {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                                                 {QStringLiteral("SPLASH_STANDIN_DELAY_MS"), QStringLiteral("100000")}});
    ASSERT_TRUE(m_splash.waitForFinished(15000));
    EXPECT_EQ(m_splash.exitCode(), 0);
    // The launcher may end before its child has written the first line, so the record is polled.
    ASSERT_TRUE(waitFor([&]() { return record().starts > 0; }));
    EXPECT_EQ(record().starts, 1);
    EXPECT_EQ(record().argv0, installed(QStringLiteral("karvex")));
}

TEST_F(SplashProgramTest, StartsTheRealMainProgramAndEndsOnItsMainWindow)
{
    if (!testsupport::XvfbSession::trayHostAvailable())
        GTEST_SKIP() << "trayer is not installed";
    startWindowManager();
    ASSERT_TRUE(m_x.startTrayHost()) << m_x.errorText().toStdString();
    // The launcher as built, beside the main program; a fresh home and another working folder.
    launch(QStringLiteral(SPLASH_BINARY));
    // An end alone proves little: the search also reports success on its 2000th poll, after about
    // 40 seconds and so within this limit. The check for the main window below tells the two
    // apart.
    ASSERT_TRUE(m_splash.waitForFinished(60000)) << "the launcher did not end";
    EXPECT_EQ(m_splash.exitCode(), 0) << m_splash.readAllStandardError().toStdString();
    const QString main = visibleWindow(QStringLiteral("spot it - take it - keep it"));
    ASSERT_FALSE(main.isEmpty()) << "the launcher ended before the main window was there";
    EXPECT_EQ(m_x.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), main}).trimmed(), FULL_TITLE);
    // Kept for TearDown(), which ends the program. Text that is not a number gives 0, and then
    // nothing is signalled.
    m_mainProgramPid = m_x.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), main}).trimmed().toLongLong();
    EXPECT_GT(m_mainProgramPid, 0);
}

} // namespace
