/*
 * Tests a console whose lines are handed to the GUI thread and shown in a window that opens when
 * there is something to show. Since the calls take effect later, a test first drains the event
 * queue and then reads the window's text. The clock is frozen and the locale fixed for each test,
 * so stamps can be compared as exact strings.
 */
#include "ViewUtilsTestHelpers.h"

#include "viewutils/DebugConsole.h"
#include "viewutils/DebugConsoleRunnable.h"
#include "viewutils/DebugInfoListener.h"
#include "viewutils/DebugInfoListener2.h"
#include "viewutils/DebugShell.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/GuiThread.h"
#include "viewutils/TextViewerShell.h"
#include "viewutils/UiClock.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <thread>

namespace {

using viewtest::waitUntil;

// Each test gets a new fixture and with it a new console, which starts disabled and without a
// window.
class DebugConsoleTest : public viewtest::LoggedWorkDirTest {
protected:
    void SetUp() override
    {
        LoggedWorkDirTest::SetUp();
        // Stamps follow the default locale; US English gives the short date and AM/PM time that
        // the tests expect.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Built from local time, so the stamp reads 2:05:30 PM in whatever zone the test runs.
        const qint64 when = QDateTime(QDate(2026, 3, 4), QTime(14, 5, 30)).toMSecsSinceEpoch();
        UiClock::setSource([when]() { return when; });
    }
    void TearDown() override
    {
        // The source is shared by the whole process and would otherwise outlive this test.
        UiClock::setSource({});
        QLocale::setDefault(m_locale);
        LoggedWorkDirTest::TearDown();
    }
    QString text() const
    {
        // A null string compares equal to an empty one, so an empty text does not prove that a
        // window is open; tests check isWindowClosed() for that.
        return m_console.getWindow() ? m_console.getWindow()->getTextWidget()->toPlainText() : QString();
    }
    // Every posted line has run once a line posted after them has.
    void drain()
    {
        bool done = false;
        GuiThread::asyncExec([&]() { done = true; });
        ASSERT_TRUE(waitUntil([&]() { return done; }));
    }
    void closeWindow(bool dontShowAgain)
    {
        // The box is set before the click, because closing takes the window and its box away.
        m_console.getWindow()->getDontShowAgainBox()->setChecked(dontShowAgain);
        // The name belongs to a widget around the button, so the button is looked up by type
        // inside it.
        m_console.getWindow()->getShell()->findChild<QWidget*>(QStringLiteral("Close"))
            ->findChild<QPushButton*>()->click();
        ASSERT_TRUE(waitUntil([&]() { return m_console.isWindowClosed(); }));
    }

    // Constructed before SetUp() changes the default, so it holds the earlier locale for
    // TearDown() to put back.
    QLocale m_locale;
    DebugConsole m_console;
};

TEST_F(DebugConsoleTest, DisabledShowsNothing)
{
    m_console.appendLine(QStringLiteral("x"));
    m_console.showText(QStringLiteral("y"));
    m_console.clear();
    // Without this wait the check would pass even if a queued call were still about to open a
    // window.
    drain();
    EXPECT_TRUE(m_console.isWindowClosed());
}

TEST_F(DebugConsoleTest, LinesAppendAndShowTextReplaces)
{
    // Short date, long time with AM/PM, then the zone's abbreviation.
    EXPECT_EQ(DebugConsole::getStampFormat(), QStringLiteral("M/d/yy h:mm:ss AP t"));
    // The abbreviation depends on the machine and the date, so it is taken from the same moment as
    // the stamp.
    const QString zone = QDateTime(QDate(2026, 3, 4), QTime(14, 5, 30)).timeZoneAbbreviation();
    ASSERT_FALSE(zone.isEmpty());
    const QString stamp = DebugConsole::stamp();
    EXPECT_EQ(stamp, QStringLiteral("3/4/26 2:05:30 PM ") + zone);
    // Asking for a stamp does not set the console's clock; showing a line does, as checked below.
    EXPECT_TRUE(m_console.getClock().isNull());

    m_console.setEnabled(true);
    m_console.appendLine(QStringLiteral("one"));
    m_console.appendLine(QStringLiteral("two"));
    drain();
    ASSERT_FALSE(m_console.isWindowClosed());
    EXPECT_EQ(m_console.getWindow()->getShell()->windowTitle(), QStringLiteral("DebugShell"));
    EXPECT_EQ(text(), stamp + QStringLiteral(": one\n") + stamp + QStringLiteral(": two\n"));
    EXPECT_EQ(m_console.getClock(), QDateTime(QDate(2026, 3, 4), QTime(14, 5, 30)));
    QPlainTextEdit* area = m_console.getWindow()->getTextWidget();
    // characterCount() includes the closing paragraph separator. For "ab\n" it is 4, so the cursor
    // is expected at 2, right after the b and before the last newline.
    EXPECT_EQ(area->textCursor().position(), area->document()->characterCount() - 2);

    DebugShell* first = m_console.getWindow();
    // The text is replaced in the same window, and without the newline that appendLine() puts
    // after a line.
    m_console.showText(QStringLiteral("only"));
    drain();
    EXPECT_EQ(m_console.getWindow(), first);
    EXPECT_EQ(text(), stamp + QStringLiteral(": only"));

    m_console.clear();
    drain();
    EXPECT_EQ(text(), QStringLiteral(""));
    m_console.getWindow()->scrollToEnd();
    // An empty document has a characterCount() of 1, so the formula above would give -1; the
    // cursor has to stay at 0.
    EXPECT_EQ(area->textCursor().position(), 0);
}

TEST_F(DebugConsoleTest, RunnablesActOnTheWindowWhenRun)
{
    // Run directly, as the GUI thread runs them; the enabled flag is the
    // console's business, not theirs.
    DebugConsoleRunnable(&m_console).run();
    // Clearing must not open a window when there is none.
    EXPECT_TRUE(m_console.isWindowClosed());

    DebugInfoListener2(&m_console, QStringLiteral("a")).run();
    ASSERT_FALSE(m_console.isWindowClosed());
    DebugInfoListener2(&m_console, QStringLiteral("b")).run();
    const QString stamp = DebugConsole::stamp();
    EXPECT_EQ(text(), stamp + QStringLiteral(": a\n") + stamp + QStringLiteral(": b\n"));
    DebugInfoListener(&m_console, QStringLiteral("c")).run();
    EXPECT_EQ(text(), stamp + QStringLiteral(": c"));
    DebugConsoleRunnable(&m_console).run();
    EXPECT_EQ(text(), QStringLiteral(""));
    EXPECT_FALSE(m_console.isWindowClosed());
}

TEST_F(DebugConsoleTest, DontShowAgainSilencesTheConsole)
{
    m_console.setEnabled(true);
    m_console.appendLine(QStringLiteral("a"));
    drain();
    // With the box unticked only the window goes: the console stays enabled and the next line
    // opens a window again.
    closeWindow(false);
    EXPECT_TRUE(m_console.isEnabled());
    m_console.appendLine(QStringLiteral("b"));
    drain();
    ASSERT_FALSE(m_console.isWindowClosed());
    EXPECT_TRUE(text().endsWith(QStringLiteral(": b\n")));
    // With the box ticked the console itself is switched off, so the line "c" opens nothing.
    closeWindow(true);
    EXPECT_FALSE(m_console.isEnabled());
    m_console.appendLine(QStringLiteral("c"));
    drain();
    EXPECT_TRUE(m_console.isWindowClosed());
}

TEST_F(DebugConsoleTest, LinesFromAWorkerArriveInOrder)
{
    m_console.setEnabled(true);
    std::thread worker([this]() {
        for (int i = 0; i < 50; ++i)
            m_console.appendLine(QString::number(i));
    });
    // The GUI thread is blocked here, so appendLine() must not wait for it; otherwise worker and
    // test would hang on each other.
    worker.join();
    drain();
    const QStringList lines = text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 50);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(lines[i].endsWith(QStringLiteral(": ") + QString::number(i))) << lines[i].toStdString();
}

TEST_F(DebugConsoleTest, ButtonsCopyClearAndSave)
{
    m_console.setEnabled(true);
    m_console.showText(QStringLiteral("log"));
    drain();
    QWidget* shell = m_console.getWindow()->getShell();
    auto press = [&](const char* name) {
        shell->findChild<QWidget*>(QLatin1String(name))->findChild<QPushButton*>()->click();
    };
    press("Copy_To_Clipboard");
    EXPECT_EQ(QApplication::clipboard()->text(), text());
    // Copying also selects the whole text. selectedText() gives line breaks as U+2029, so this
    // comparison relies on the text being a single line.
    EXPECT_EQ(m_console.getWindow()->getTextWidget()->textCursor().selectedText(), text());

    const QString path = m_dir.filePath(QStringLiteral("notes"));
    {
        ScopedPathAnswers chosen({path});
        press("Save");
        ASSERT_EQ(chosen.requests().size(), 1);
        EXPECT_EQ(chosen.requests().at(0).kind, QStringLiteral("saveFile"));
        EXPECT_EQ(chosen.requests().at(0).text, QStringLiteral(".txt;;*.*"));
    }
    // The chosen path had no extension; saving adds ".txt" to it.
    QFile saved(path + QStringLiteral(".txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), text());

    press("Clear");
    EXPECT_EQ(text(), QStringLiteral(""));
}

} // namespace
