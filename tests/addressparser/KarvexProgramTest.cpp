// The program itself, started as a user starts it, on a private X server.
#include "TestSupport.h"
#include "XvfbSession.h"
#include "util/FileLock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Compared whole in the start test; the window searches use just the fragment "spot it - take it".
// The version in it also appears in the keys of the startup pages test, so both change together.
const QString kTitle = QStringLiteral("Karvelo LiteLine  spot it - take it - keep it (Version 2.4.5 - Build: 20100317-1936)");

// Gives each test its own work directory as HOME, its own X server and one main process. The
// program is observed from outside only, through window searches, its files, its output and its
// exit code. The usual order is startTray(), then preferences, then launch(): the program needs
// the tray host when it starts, and it keeps the settings to itself while it runs.
class KarvexProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testsupport::XvfbSession::available())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(m_x.start()) << m_x.errorText().toStdString();
    }
    void TearDown() override
    {
        // A test that failed half-way leaves the program running. After a regular exit, or a
        // skipped setup, there is nothing to end.
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
    }

    void startTray()
    {
        if (!testsupport::XvfbSession::trayHostAvailable())
            GTEST_SKIP() << "trayer is not installed";
        // Must come before launch(), because the program ends with code 1 when it finds no system
        // tray.
        ASSERT_TRUE(m_x.startTrayHost()) << m_x.errorText().toStdString();
    }
    void setPreference(const QString& key, const QString& value)
    {
        // Runs the command line tool as a process of its own and waits for it, so the file is
        // complete when this returns. Call it before launch(): while the program holds the
        // settings the tool refuses with exit code 1.
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        tool.setProcessEnvironment(env);
        tool.setWorkingDirectory(m_dir.path());
        tool.start(QStringLiteral(KARVEX_DEV_BINARY), {QStringLiteral("prefs"), QStringLiteral("set"), key, value, preferenceFile()});
        ASSERT_TRUE(tool.waitForFinished(10000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }
    QString preference(const QString& key)
    {
        // Reads the file on disk and not the running program's memory, so a value that is saved at
        // exit can be read only after the exit. Gives an empty string when the tool prints
        // nothing.
        QProcess tool;
        tool.setWorkingDirectory(m_dir.path());
        tool.start(QStringLiteral(KARVEX_DEV_BINARY), {QStringLiteral("prefs"), QStringLiteral("get"), key, preferenceFile()});
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
    /// With an enabled target the integration wizard stays away at start.
    void enableATarget() { setPreference(QStringLiteral("app.VCard.enabled"), QStringLiteral("true")); }
    // Lies below the HOME that the program and the tool are given. The lock on the settings is
    // this path with ".lck" added.
    QString preferenceFile() const { return m_dir.path() + QStringLiteral("/.KVO_SL_FREE/preferences.ini"); }
    void launch(const QProcessEnvironment& extra = {}) { launchInto(m_program, extra); }
    void launchInto(QProcess& program, const QProcessEnvironment& extra = {})
    {
        // The X session's environment comes first, then the extras, and HOME last, so that no
        // extra can move the program out of the work directory.
        QProcessEnvironment env = m_x.environment();
        for (const QString& name : extra.keys())
            env.insert(name, extra.value(name));
        env.insert(QStringLiteral("HOME"), m_dir.path());
        // This variable names the user's own runtime directory, which lies outside the test's work
        // directory.
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(m_dir.path());
        // Merges the error output into the standard output, so one readAll() yields everything the
        // program said.
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(KARVEX_BINARY), {});
        // Only the process is known to run at this point. Its window and tray icon come later and
        // need waitFor().
        ASSERT_TRUE(program.waitForStarted(10000));
    }
    /// Polls `probe` until it answers non-empty or `ms` pass.
    QString waitFor(const std::function<QString()>& probe, int ms = 15000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            const QString answer = probe();
            if (!answer.isEmpty())
                return answer;
            // Stops early once the program has ended, but probes once more, since it may have
            // written its last lines between the probe and this check.
            if (m_program.state() == QProcess::NotRunning)
                return probe();
            // Serves as the pause between probes and also lets QProcess notice an exit: no event
            // loop runs here, so state() would otherwise stay at Running.
            m_program.waitForFinished(100);
        }
        return QString();
    }
    QString windowNamed(const QString& name)
    {
        // xdotool reads the name as a regular expression, which is why callers can use ^, $ and
        // alternatives. It prints one window id per line, so a caller that needs a single window
        // takes the first line. Empty means no match.
        return m_x.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), name}).trimmed();
    }
    /// The tray icon's window inside trayer: where to click.
    QString trayIconCentre()
    {
        // The class matches the program's other windows as well; size and position below single
        // out the icon.
        const QString ids = m_x.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("karvex")});
        for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString geometry = m_x.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
            // Embedded in the panel: small, at the top edge, not the shell.
            const auto value = [&](const char* label) {
                // Takes what follows the label up to the end of the line: "Width: 24" gives 24. A
                // missing label gives -1, which the size test below turns down for the width and
                // height.
                const int at = int(geometry.indexOf(QLatin1String(label)));
                return at < 0 ? -1 : geometry.mid(at + int(qstrlen(label))).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
            };
            const int x = value("Absolute upper-left X:");
            const int y = value("Absolute upper-left Y:");
            const int w = value("Width:");
            const int h = value("Height:");
            // Accepts sides of 5 to 64 pixels, less than 40 from the top edge, and mapped. An icon
            // of 24 by 24 at 100,2 gives "112 14", the form that clickTray() splits again.
            if (w > 4 && w <= 64 && h > 4 && h <= 64 && y < 40 && geometry.contains(QLatin1String("IsViewable")))
                return QString::number(x + w / 2) + QLatin1Char(' ') + QString::number(y + h / 2);
        }
        // Empty keeps waitFor() polling until the icon has been embedded.
        return QString();
    }
    void clickTray(const QString& centre, const QString& button)
    {
        const QStringList xy = centre.split(QLatin1Char(' '));
        // Move and click go into one xdotool call, so the click lands where the pointer was just
        // put. Button "1" is the left one, "3" the right one.
        m_x.run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), xy.value(0), xy.value(1), QStringLiteral("click"), button});
    }
    /// Opens the tray menu and picks an item by keys (Down from the top, Up from the end).
    void trayMenu(const QString& centre, const QStringList& keys)
    {
        clickTray(centre, QStringLiteral("3"));
        QThread::msleep(700); // the pop-up maps asynchronously; no event reaches this process
        for (const QString& key : keys)
            m_x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
        // The keys above only move the highlight; Return chooses the item. They are sent without a
        // window id and so reach whatever has the keyboard, which must be the pop-up by now.
        m_x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    }
    /// Chooses a tray-menu item until `done` holds: on a slow machine the
    /// pop-up may not be up yet when the keys arrive, so it is tried again.
    bool trayMenuUntil(const QString& centre, const QStringList& keys, const std::function<bool()>& done)
    {
        // Four attempts of up to 8 seconds of polling each, besides the time for the menu itself.
        // The condition is first checked after an attempt, so the item is chosen at least once
        // even if `done` already holds.
        for (int attempt = 0; attempt < 4; ++attempt) {
            // Closes a menu left open by the last attempt, so that the keys count from a fresh
            // menu again.
            if (attempt > 0)
                m_x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
            trayMenu(centre, keys);
            QElapsedTimer timer;
            timer.start();
            while (timer.elapsed() < 8000) {
                if (done())
                    return true;
                // Without this call an exit would go unseen and the condition of exitByTray()
                // could never become true.
                m_program.waitForFinished(100);
            }
        }
        return done();
    }
    bool exitByTray(const QString& centre)
    {
        // True means that the process has ended, so exit code, log and preference file can be
        // checked without further waiting.
        return trayMenuUntil(centre, {QStringLiteral("Up")}, [this]() { return m_program.state() == QProcess::NotRunning; });
    }
    bool closeWindowByTray(const QString& centre)
    {
        // "Close Window" is the second item, hence Down twice. The window must be up beforehand,
        // since its absence counts as success.
        return trayMenuUntil(centre, {QStringLiteral("Down"), QStringLiteral("Down")},
                             [this]() { return windowNamed(QStringLiteral("spot it - take it")).isEmpty(); });
    }
    QString log(const QString& name = QStringLiteral("file.log")) const
    {
        // Read anew at each call, so it can be polled while the program writes. A log that cannot
        // be opened reads as empty.
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The order matters at the end: the process object goes first, then the X server it draws on,
    // then the directory it writes to.
    testsupport::ScopedWorkDir m_dir;
    testsupport::XvfbSession m_x;
    QProcess m_program;
};

TEST_F(KarvexProgramTest, StartsWithTitleAndExitsFromTheTrayMenu)
{
    startTray();
    enableATarget();
    launch();
    const QString window = waitFor([&]() { return windowNamed(QStringLiteral("spot it - take it")); });
    ASSERT_FALSE(window.isEmpty()) << m_program.readAll().toStdString();
    // The search may list several windows, and only the first is asked for its full title.
    EXPECT_EQ(m_x.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window.section(QLatin1Char('\n'), 0, 0)}).trimmed(), kTitle);
    EXPECT_TRUE(log().contains(QStringLiteral("Starting ")));
    EXPECT_TRUE(log().contains(QString::number(QDate::currentDate().year())));

    const QString centre = waitFor([&]() { return trayIconCentre(); });
    ASSERT_FALSE(centre.isEmpty());
    // The parser is readied after the start, on a low-priority thread that a
    // busy machine may hold back: wait for it before ending the program.
    EXPECT_FALSE(waitFor([&]() {
                     // waitFor() takes an empty string as "not yet", so a yes-or-no condition is
                     // turned into a word or nothing.
                     return log().contains(QStringLiteral("Parser ready after ")) ? QStringLiteral("ready") : QString();
                 }).isEmpty())
        << log().toStdString();
    ASSERT_TRUE(closeWindowByTray(centre)); // "Close Window": saves the view state
    ASSERT_TRUE(exitByTray(centre));        // "Exit"
    // Checked along with the exit code, because the code means something only if the process did
    // not crash.
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_program.exitCode(), 0);
    EXPECT_TRUE(log().contains(QStringLiteral("finished ")));
    ASSERT_TRUE(QFile::exists(preferenceFile()));
    // The state the close saved reached the file written at exit.
    EXPECT_TRUE(preference(QStringLiteral("address_separators")).contains(QStringLiteral("OFF")));
    // The process ends without its static teardown, yet gives its locks up.
    EXPECT_FALSE(QFile::exists(preferenceFile() + QStringLiteral(".lck")));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("file.log.lck"))));
}

TEST_F(KarvexProgramTest, WithoutATrayHostItEndsWithCodeOne)
{
    // Neither startTray() nor enableATarget() comes first: the absent tray host is the case under
    // test, and the tool would create the very preference file that must not exist at the end.
    launch();
    ASSERT_TRUE(m_program.waitForFinished(15000));
    EXPECT_EQ(m_program.exitCode(), 1);
    // The cause, in the log and on the terminal.
    const QString output = QString::fromUtf8(m_program.readAll());
    // The log and the terminal must each hold both texts, so the reason is found whichever of them
    // the user looks at.
    for (const QString& text : {log(), output}) {
        EXPECT_TRUE(text.contains(QStringLiteral("The system tray is not available"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("AppIndicator"))) << text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(preferenceFile()));
}

TEST_F(KarvexProgramTest, WithoutAGraphicalSessionItSaysSo)
{
    // launch() is of no use here, as it takes over the X session's environment with its display.
    QProcessEnvironment env = m_x.environment();
    // With all three gone Qt has no X display, no Wayland display and no platform chosen for it.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), m_dir.path());
    m_program.setProcessEnvironment(env);
    m_program.setWorkingDirectory(m_dir.path());
    m_program.setProcessChannelMode(QProcess::MergedChannels);
    m_program.start(QStringLiteral(KARVEX_BINARY), {});
    ASSERT_TRUE(m_program.waitForFinished(15000));
    EXPECT_EQ(m_program.exitCode(), 1);
    const QString output = QString::fromUtf8(m_program.readAll());
    EXPECT_TRUE(output.contains(QStringLiteral("needs a graphical session"))) << output.toStdString();
    // The word comes from Qt's own message when no platform plugin can be started. Its absence
    // shows that the program found the lack of a session before Qt gave up.
    EXPECT_FALSE(output.contains(QStringLiteral("Reinstalling"))) << output.toStdString();
}

TEST_F(KarvexProgramTest, MinimisedStartBuildsTheWindowOnATrayClick)
{
    startTray();
    setPreference(QStringLiteral("export.minimize_application_after_start"), QStringLiteral("true"));
    enableATarget();
    // An empty clipboard first: the click builds the window and parses nothing.
    launch();
    const QString centre = waitFor([&]() { return trayIconCentre(); });
    ASSERT_FALSE(centre.isEmpty());
    // Checked only once the icon is there: before that, a missing window would just mean that the
    // program is still starting.
    EXPECT_TRUE(windowNamed(QStringLiteral("spot it - take it")).isEmpty());
    clickTray(centre, QStringLiteral("1"));
    EXPECT_FALSE(waitFor([&]() { return windowNamed(QStringLiteral("spot it - take it")); }).isEmpty());
    // The language is not set in this test, so the pattern accepts the English and the German
    // title.
    EXPECT_FALSE(waitFor([&]() { return windowNamed(QStringLiteral("^Clipboard (is Empty|ist leer)")); }).isEmpty());
    EXPECT_TRUE(windowNamed(QStringLiteral("Parsing in Progress")).isEmpty());
    // Killed and not left through the menu, so this run saves nothing at an exit and the stored
    // separators checked at the end come from the second run.
    m_program.kill();
    m_program.waitForFinished(5000);

    // With text on the clipboard the click parses it (a parse stores the separators).
    // xclip stays in the background as the clipboard's owner until the server ends.
    m_x.run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")},
            QByteArray("Anna Berg\nRingweg 1\n53111 Bonn\n"));
    launch();
    const QString again = waitFor([&]() { return trayIconCentre(); });
    ASSERT_FALSE(again.isEmpty());
    clickTray(again, QStringLiteral("1"));
    ASSERT_FALSE(waitFor([&]() { return windowNamed(QStringLiteral("spot it - take it")); }).isEmpty());
    QThread::msleep(1500); // the parse runs in the program; nothing to wait on from here
    // Has meaning only after the pause above, which gives a wrong notice the time to appear. On
    // failure the ids of the windows found are printed.
    EXPECT_TRUE(windowNamed(QStringLiteral("^Clipboard (is Empty|ist leer)")).isEmpty())
        << m_x.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral(".")}).toStdString();
    ASSERT_TRUE(exitByTray(again));
    EXPECT_EQ(m_program.exitCode(), 0);
    // Only a parse stores the separators when the program ends by the tray's Exit.
    EXPECT_TRUE(preference(QStringLiteral("address_separators")).contains(QStringLiteral("OFF")));
}

TEST_F(KarvexProgramTest, ASecondStartBringsTheRunningWindowUpAndEnds)
{
    startTray();
    setPreference(QStringLiteral("export.minimize_application_after_start"), QStringLiteral("true"));
    enableATarget();
    launch();
    const QString centre = waitFor([&]() { return trayIconCentre(); });
    ASSERT_FALSE(centre.isEmpty());
    // The first start keeps its window away, so a window that appears later was brought up by the
    // second start.
    ASSERT_TRUE(windowNamed(QStringLiteral("spot it - take it")).isEmpty());

    // Kept apart from m_program, so that the helpers go on watching the first instance.
    QProcess second;
    launchInto(second);
    ASSERT_TRUE(second.waitForFinished(15000)) << "the second start ends instead of running beside the first";
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();
    EXPECT_FALSE(waitFor([&]() { return windowNamed(QStringLiteral("spot it - take it")); }).isEmpty());
    // The waitFor() before this has refreshed the state, so Running is current and not left over
    // from the start.
    EXPECT_EQ(m_program.state(), QProcess::Running);
    // The first keeps file.log; the second wrote beside it.
    EXPECT_TRUE(log(QStringLiteral("file.log.1")).contains(QStringLiteral("Karvex already runs in this session")));
    // The second start reports the running instance and ends before it gets as far as its own
    // "Starting " line.
    EXPECT_FALSE(log(QStringLiteral("file.log.1")).contains(QStringLiteral("Starting ")));
    ASSERT_TRUE(exitByTray(centre));
    EXPECT_EQ(m_program.exitCode(), 0);
}

TEST_F(KarvexProgramTest, AStartWaitsForAToolsLockAndThenHoldsTheSettingsItself)
{
    startTray();
    enableATarget();
    // A tool writing the settings holds the lock as the program starts.
    FileLock tool(preferenceFile() + QStringLiteral(".lck"));
    // The test process itself plays the tool. The preference is written before this, while nobody
    // holds the lock.
    ASSERT_TRUE(tool.tryLock());
    launch();
    // Long enough for the program to meet the lock, and short against the 15 seconds that
    // waitFor() allows for the icon.
    QThread::msleep(500);
    tool.unlock();
    const QString centre = waitFor([&]() { return trayIconCentre(); });
    ASSERT_FALSE(centre.isEmpty()) << m_program.readAll().toStdString();

    // The program holds the settings now: a change by the tool would be lost
    // at the program's exit, so it is refused.
    QProcess set;
    // setPreference() does not fit here, since it requires exit code 0 and this call is meant to
    // be refused with 1.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    set.setProcessEnvironment(env);
    set.start(QStringLiteral(KARVEX_DEV_BINARY),
              {QStringLiteral("prefs"), QStringLiteral("set"), QStringLiteral("language"), QStringLiteral("de"), preferenceFile()});
    ASSERT_TRUE(set.waitForFinished(10000));
    EXPECT_EQ(set.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(set.readAllStandardError()).startsWith(QStringLiteral("Karvex is running (process ")));
    ASSERT_TRUE(exitByTray(centre));
    EXPECT_EQ(m_program.exitCode(), 0);
    EXPECT_TRUE(log().contains(QStringLiteral("finished ")));
    // The short wait for the lock must not end in a run that leaves its settings unsaved, which is
    // the outcome when the lock is never released.
    EXPECT_FALSE(log().contains(QStringLiteral("does not save its settings"))) << log().toStdString();
}

TEST_F(KarvexProgramTest, WhenTheHolderOfTheSettingsDoesNotAnswerAStartRunsSaysSoAndSavesNothing)
{
    startTray();
    enableATarget();
    // Gives the raw content, so even a rewrite with the same values in another order would show. A
    // file that cannot be opened gives an empty array.
    const auto bytes = [this]() {
        QFile file(preferenceFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Taken after enableATarget() and before the launch, so only the program could change the file
    // from here on.
    const QByteArray before = bytes();
    // An instance that hangs: it holds the settings but answers nobody.
    FileLock hung(preferenceFile() + QStringLiteral(".lck"));
    // Never unlocked in the body: the lock stays held until the test returns, and so through the
    // program's whole run.
    ASSERT_TRUE(hung.tryLock());
    launch();
    // Anchored at both ends, because the main window's longer title begins with the same words and
    // must not pass for the notice.
    const QString notice = waitFor([&]() { return windowNamed(QStringLiteral("^Karvelo LiteLine$")); });
    ASSERT_FALSE(notice.isEmpty()) << "the notice that another instance runs";
    // Read and dismissed, as the user does before anything else.
    m_x.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), notice.section(QLatin1Char('\n'), 0, 0),
                                        QStringLiteral("key"), QStringLiteral("Return")});
    EXPECT_TRUE(waitFor([&]() {
                    return windowNamed(QStringLiteral("^Karvelo LiteLine$")).isEmpty() ? QStringLiteral("gone") : QString();
                }).startsWith(QStringLiteral("gone")));
    const QString centre = waitFor([&]() { return trayIconCentre(); });
    ASSERT_FALSE(centre.isEmpty());
    ASSERT_TRUE(exitByTray(centre));
    EXPECT_EQ(m_program.exitCode(), 0);
    EXPECT_EQ(bytes(), before) << "the other's settings are not written over";
    EXPECT_TRUE(log().contains(QStringLiteral("this run does not save its settings"))) << log().toStdString();
}

TEST_F(KarvexProgramTest, F1HandsTheHelpPageToTheBrowser)
{
    startTray();
    // Fixes the language, on which the help page's path and the Alt+H key for the menu depend.
    setPreference(QStringLiteral("language"), QStringLiteral("en"));
    setPreference(QStringLiteral("links.help_site"), QStringLiteral("http://127.0.0.1:9/site"));
    enableATarget();
    // The browser the desktop would start: a script that writes down what it was given.
    const QString log = m_dir.filePath(QStringLiteral("browser.log"));
    const QString script = m_dir.filePath(QStringLiteral("browser.sh"));
    {
        // The block ends the file's life before the launch: its text is then on disk, and Linux
        // refuses to execute a file that is still open for writing.
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Appends its arguments to the log. The single quotes keep a path with spaces in one
        // piece.
        file.write("#!/bin/sh\necho \"$@\" >> '" + log.toUtf8() + "'\n");
    }
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment extra;
    // BROWSER is the usual variable for naming the browser to start; it reaches the program
    // through the extras of launch().
    extra.insert(QStringLiteral("BROWSER"), script);
    launch(extra);
    const QString window =
        waitFor([&]() { return windowNamed(QStringLiteral("spot it - take it")).section(QLatin1Char('\n'), 0, 0); });
    ASSERT_FALSE(window.isEmpty()) << m_program.readAll().toStdString();
    // --sync returns only when the window has the focus. The key that follows names no window and
    // would otherwise go elsewhere.
    m_x.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    m_x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F1")});
    // Stays empty until the script has written; trimmed() removes the line end that echo adds.
    const QString opened = waitFor([&]() {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    });
    // The desktop gets the address as a URL: the escaped last letter reads as itself.
    EXPECT_EQ(QUrl(opened), QUrl(QStringLiteral("http://127.0.0.1:9/site/orv2bo/help/topic/karvelo/html/kvo_sl_free_en/intro.ht%6D")))
        << opened.toStdString();

    // A picture of the open Help menu for the reader of the test's output.
    const auto visibleWindows = [&]() {
        // Counts the program's visible windows. An open menu is an X window of its own, so a count
        // above the one taken beforehand means that the menu is up.
        return m_x.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                   QStringLiteral("--class"), QStringLiteral("karvex")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .size();
    };
    const int before = int(visibleWindows());
    m_x.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    m_x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+h")});
    ASSERT_FALSE(waitFor([&]() { return visibleWindows() > before ? QStringLiteral("open") : QString(); }).isEmpty());
    const QString outDir = QStringLiteral(KARVEX_TEST_OUTPUT_DIR);
    QDir().mkpath(outDir);
    const QString png = outDir + QStringLiteral("/help_menu_en.png");
    // Removes the picture of an earlier run, which could otherwise satisfy the size check below.
    QFile::remove(png);
    // Starts as a failure, so a code that is never filled in does not look like success.
    int code = -1;
    m_x.run(QStringLiteral(SCREEN_GRAB_BINARY),
            {png, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("900"), QStringLiteral("760")}, {}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_GT(QFileInfo(png).size(), 1000);
}

TEST_F(KarvexProgramTest, FreshStartOpensTheIntegrationWizardAndFinishEnablesTheChosenTarget)
{
    startTray();
    // No target is enabled first, because an enabled one keeps the wizard from opening. The
    // language is open too, so the search accepts both titles.
    launch();
    const QString wizard = waitFor([&]() { return windowNamed(QStringLiteral("^(Application Integration Wizard|Zielsystem Integration Assistent)$")); });
    ASSERT_FALSE(wizard.isEmpty()) << m_program.readAll().toStdString();
    const QString id = wizard.section(QLatin1Char('\n'), 0, 0);
    const auto keys = [&](const QStringList& sequence) {
        for (const QString& key : sequence) {
            // The focus is set before each key, since a change of page or another window may have
            // taken it in between.
            m_x.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
            m_x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
            QThread::msleep(500); // the keys reach the program asynchronously; nothing to wait on from here
        }
    };
    // Next to the choice of targets ("Outlook", "VCard"), where VCard is
    // chosen (no Outlook program here); Next opens its settings; Finish
    // enables it and saves the file.
    keys({QStringLiteral("alt+n"), QStringLiteral("alt+n"), QStringLiteral("alt+f")});
    ASSERT_FALSE(waitFor([&]() { return windowNamed(QStringLiteral("^(Application Integration Wizard|Zielsystem Integration Assistent)$")).isEmpty() ? QStringLiteral("gone") : QString(); })
                     .isEmpty());
    // Polled, because the window may vanish before the settings have reached the file. The tool
    // can read them while the program runs; only writing is refused.
    EXPECT_EQ(waitFor([&]() { return preference(QStringLiteral("app.VCard.enabled")); }), QStringLiteral("true"));
    // Compared with "true" and not with "false", so a key that was never written passes as well.
    EXPECT_NE(preference(QStringLiteral("app.Outlook.enabled")), QStringLiteral("true"));
    // The selector holds the one enabled target, selected: "Close Window" stores its row.
    const QString centre = waitFor([&]() { return trayIconCentre(); });
    ASSERT_FALSE(centre.isEmpty());
    ASSERT_TRUE(closeWindowByTray(centre));
    ASSERT_TRUE(exitByTray(centre));
    // Read after the exit. The one enabled target sits in the first row, which is 0; an empty
    // selector would have stored -1.
    EXPECT_EQ(preference(QStringLiteral("export_index")), QStringLiteral("0"));
}

} // namespace

TEST_F(KarvexProgramTest, FirstStartOfAVersionOpensTheThreeStartupPagesOnce)
{
    startTray();
    enableATarget();
    setPreference(QStringLiteral("language"), QStringLiteral("en"));
    // One mark per page, none of them "true" before the launch and all of them after the exit. The
    // version is part of each key.
    const QStringList keys{QStringLiteral("WELCOME_DIALOG_KVO_SL_FREE_2.4.5"), QStringLiteral("FIRST_STEPS_KVO_SL_FREE_2.4.5"),
                           QStringLiteral("VIDEOS_KVO_SL_FREE_2.4.5")};
    for (const QString& key : keys)
        EXPECT_NE(preference(key), QStringLiteral("true")) << key.toStdString();
    launch();
    const QString window = waitFor([&]() { return windowNamed(QStringLiteral("spot it - take it")); });
    ASSERT_FALSE(window.isEmpty()) << m_program.readAll().toStdString();
    const QString id = window.section(QLatin1Char('\n'), 0, 0);
    // The side tray widens the window once the pages are in.
    const auto width = [&]() {
        // Asks the X server for the window's present width. The 6 skips the label "Width:", and a
        // missing label gives 0.
        const QString geometry = m_x.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        const int at = int(geometry.indexOf(QLatin1String("Width:")));
        return at < 0 ? 0 : geometry.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    };
    const int first = width();
    // The result is left unchecked on purpose of the flow: the pages may already be in when the
    // first width is taken, and then it never grows. The call merely delays the picture by up to 5
    // seconds.
    waitFor([&]() { return width() > first ? QStringLiteral("wide") : QString(); }, 5000);

    const QString outDir = QStringLiteral(KARVEX_TEST_OUTPUT_DIR);
    QDir().mkpath(outDir);
    const QString png = outDir + QStringLiteral("/startup_pages_en.png");
    QFile::remove(png);
    int code = -1;
    m_x.run(QStringLiteral(SCREEN_GRAB_BINARY),
            {png, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1100"), QStringLiteral("800")}, {}, &code);
    // The picture itself is for a reader; the test only asks that the grab succeeded and left more
    // than 1000 bytes.
    EXPECT_EQ(code, 0);
    EXPECT_GT(QFileInfo(png).size(), 1000);

    const QString centre = waitFor([&]() { return trayIconCentre(); });
    ASSERT_FALSE(centre.isEmpty());
    ASSERT_TRUE(exitByTray(centre)); // "Exit" saves the store
    // Read after the exit because the marks reach the file only when the store is saved.
    for (const QString& key : keys)
        EXPECT_EQ(preference(key), QStringLiteral("true")) << key.toStdString();
}
