/*
 * Runs the application logger against real files: each test points it at a path in a temporary
 * folder, logs through its facades and compares the text that reaches the file or stderr. Path,
 * levels, console switch and fallback folder are state of the whole process, so the fixture sets
 * them before a test and puts the shared ones back after it. Where a test needs the logger to look
 * at a path afresh, it prepares the file system first and then sets the path again. Beyond the
 * entry format, the tests cover size limit, parallel writers and paths that are no plain file.
 */
#include "util/AppLogger.h"
#include "util/ErrorLog.h"
#include "util/KvException.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A file that cannot be opened reads as a null string, so a check that some text is absent also
// holds when there is no file.
QString readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Routes the logger into a fresh file of a temporary folder and captures
// what it writes to stderr; restores the default levels afterwards.
class LoggingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_logPath = m_dir.filePath("file.log");
        AppLogger::setLogFilePath(m_logPath);
        AppLogger::setConsoleEnabled(false);
        AppLogger::getRootLogger()->setLevel(AppLogger::Level::Info);
    }
    // stopCapture() comes first because a failed ASSERT may have left the test with stderr still
    // redirected; with no capture open it does nothing. The path is cleared while the temporary
    // folder still exists, since members are destroyed only after TearDown().
    void TearDown() override
    {
        stopCapture();
        AppLogger::getRootLogger()->setLevel(AppLogger::Level::Info);
        AppLogger::setLogFilePath(QString());
        AppLogger::setFallbackLogFolder(QString());
        AppLogger::setConsoleEnabled(true);
    }
    // Redirects descriptor 2 itself, so that output through the stderr stream and direct writes to
    // the descriptor are both caught. It also turns the console on; a test that wants only other
    // stderr output must turn it off again.
    void startCapture()
    {
        // Text still buffered from before belongs to the real stderr and must not land in the
        // capture.
        std::fflush(stderr);
        m_savedErr = dup(2);
        FILE* f = std::fopen(m_dir.filePath("stderr.txt").toLocal8Bit().constData(), "w");
        ASSERT_NE(f, nullptr);
        dup2(fileno(f), 2);
        // Descriptor 2 refers to the open file on its own now, so closing the stream does not end
        // the capture.
        std::fclose(f);
        AppLogger::setConsoleEnabled(true);
    }
    // m_savedErr doubles as the flag for a running capture: at -1 the call returns a null string
    // and leaves the console switch alone, which lets TearDown() call it a second time.
    QString stopCapture()
    {
        if (m_savedErr < 0)
            return QString();
        // Must happen before descriptor 2 is switched back, or buffered text would go to the real
        // stderr and be missing from the result.
        std::fflush(stderr);
        dup2(m_savedErr, 2);
        close(m_savedErr);
        m_savedErr = -1;
        AppLogger::setConsoleEnabled(false);
        return readAll(m_dir.filePath("stderr.txt"));
    }
    QString logText() const { return readAll(m_logPath); }

    testsupport::ScopedWorkDir m_dir;
    QString m_logPath;
    int m_savedErr = -1;
};

TEST_F(LoggingTest, FacadesAreSharedPerKeyAndNamedAfterTheClass)
{
    AppLogger* a = AppLogger::getLogger("CipherPreferenceStore");
    // The same key must give the same pointer, not just an equal logger. The two lookups also name
    // differently: this one puts "class " before the key, getLoggerByName() takes it as it is.
    EXPECT_EQ(a, AppLogger::getLogger("CipherPreferenceStore"));
    EXPECT_EQ(a->name(), "class CipherPreferenceStore");
    EXPECT_NE(a, AppLogger::getLoggerByName("orv2"));
    EXPECT_EQ(AppLogger::getLoggerByName("orv2")->name(), "orv2");
}

TEST_F(LoggingTest, EntryIsTwoLinesWithSourceLevelAndMessage)
{
    AppLogger::getLogger("LoggingTest")->info("hello");
    AppLogger::getLogger("LoggingTest")->warn(QString());
    const QStringList lines = logText().split('\n');
    // Two entries of two lines make four lines, each closed by a line break; split() adds an empty
    // fifth after the last break.
    ASSERT_EQ(lines.size(), 5) << logText().toStdString();
    // The first line ends in the logger's own class and method, not in those of the code that
    // logged.
    EXPECT_TRUE(QRegularExpression(R"(^[A-Z][a-z]{2} \d{1,2}, \d{4} \d{1,2}:\d\d:\d\d [AP]M AppLogger info$)")
                    .match(lines[0]).hasMatch())
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], "INFO: hello");
    EXPECT_TRUE(lines[2].endsWith(" AppLogger warn"));
    EXPECT_EQ(lines[3], "WARNING: null");
    EXPECT_EQ(lines[4], "");
}

TEST_F(LoggingTest, ErrorLevelFiltersInfoAndWarningFromFileAndConsole)
{
    AppLogger::getRootLogger()->setErrorLevel();
    AppLogger::getLoggerByName("orv2")->setErrorLevel();
    // This logger gets no level of its own, so its silence shows that class loggers take the
    // threshold of the root.
    AppLogger* log = AppLogger::getLogger("FilterProbe");
    EXPECT_FALSE(log->isInfoEnabled());
    EXPECT_FALSE(log->isWarnEnabled());
    startCapture();
    log->info("not shown");
    log->warn("not shown either");
    log->error("shown");
    const QString console = stopCapture();
    const QString file = logText();
    for (const QString& out : {file, console}) {
        EXPECT_FALSE(out.contains("not shown"));
        const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << out.toStdString();
        EXPECT_TRUE(lines[0].endsWith(" AppLogger error"));
        EXPECT_EQ(lines[1], "SEVERE: shown");
    }
}

TEST_F(LoggingTest, LevelOfNamedLoggerDoesNotReachClassLoggers)
{
    AppLogger::getLoggerByName("orv2")->setErrorLevel();
    AppLogger::getLogger("Sibling")->info("still written");
    EXPECT_TRUE(logText().contains("INFO: still written"));
    // TearDown() resets only the root level, so a level set on a named logger has to be put back
    // by the test.
    AppLogger::getLoggerByName("orv2")->setLevel(AppLogger::Level::Info);
}

TEST_F(LoggingTest, FineStaysOutOfTheFileByDefault)
{
    // The root lets everything through here, so it is not the logger level that keeps the fine
    // entry out of the file.
    AppLogger::getRootLogger()->setLevel(AppLogger::Level::All);
    AppLogger::getLogger("FineProbe")->fine("address text");
    EXPECT_FALSE(logText().contains("address text"));
}

TEST_F(LoggingTest, ErrorWithCauseWritesOneEntryWithTheWholeChain)
{
    auto inner = std::make_shared<IOException>("disk full");
    const RuntimeException outer("save failed", inner);
    AppLogger::getLogger("CauseProbe")->errorWithCause("Cannot save", &outer);
    // Each exception in the chain adds one line of type and message below the entry, the inner one
    // introduced by "Caused by: ".
    EXPECT_TRUE(logText().contains("SEVERE: Cannot save\nRuntimeException: save failed\nCaused by: IOException: disk full\n"))
        << logText().toStdString();

    // Each further check starts with a new file. The path is set again because a logger still
    // holding the deleted file open would write where readAll() cannot see it.
    QFile::remove(m_logPath);
    AppLogger::setLogFilePath(m_logPath);
    ErrorLog::logException(&outer);
    EXPECT_TRUE(logText().contains("SEVERE: null\nRuntimeException: save failed\n"));

    QFile::remove(m_logPath);
    AppLogger::setLogFilePath(m_logPath);
    AppLogger::getLogger("CauseProbe")->errorWithCause("alone", static_cast<const KvException*>(nullptr));
    // A null cause is allowed and leaves an empty line where the exception text would stand.
    EXPECT_TRUE(logText().endsWith("SEVERE: alone\n\n"));
}

TEST_F(LoggingTest, AppendsAcrossRunsKeepsALockFileAndStartsAfreshAtTheLimit)
{
    {
        QFile f(m_logPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier run\n");
    }
    AppLogger* log = AppLogger::getLogger("SizeProbe");
    log->info("first");
    EXPECT_TRUE(logText().startsWith("earlier run\n"));
    EXPECT_TRUE(logText().contains("INFO: first"));
    EXPECT_TRUE(QFile::exists(m_logPath + ".lck"));

    // 60 entries of 10000 characters exceed 600000 bytes, so the limit of 500000 is crossed and
    // the text of the earlier run has to be gone.
    const QString big(10000, QChar('x'));
    for (int i = 0; i < 60; ++i)
        log->info(big);
    const qint64 size = QFileInfo(m_logPath).size();
    EXPECT_LE(size, 500000);
    EXPECT_GT(size, 0);
    EXPECT_FALSE(logText().contains("earlier run"));

    AppLogger::setLogFilePath(QString());
    EXPECT_FALSE(QFile::exists(m_logPath + ".lck"));
}

TEST_F(LoggingTest, EightThreadsLoseAndInterleaveNothing)
{
    constexpr int kThreads = 8;
    constexpr int kEntries = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            // t % 3 spreads eight threads over three names, so threads 0, 3 and 6 share the facade
            // Worker0 and write through it at the same time.
            AppLogger* log = AppLogger::getLogger(QStringLiteral("Worker%1").arg(t % 3));
            for (int i = 0; i < kEntries; ++i)
                log->info(QStringLiteral("t%1-e%2-").arg(t).arg(i) + QString(40, QChar('a' + t)));
        });
    for (auto& th : threads)
        th.join();
    const QStringList lines = logText().split('\n', Qt::SkipEmptyParts);
    // 8 * 300 entries of two lines give 4800 lines; a lost entry shows here, a torn one in the
    // pattern below.
    ASSERT_EQ(lines.size(), kThreads * kEntries * 2);
    QSet<QString> seen;
    for (int i = 0; i < lines.size(); i += 2) {
        EXPECT_TRUE(lines[i].endsWith(" AppLogger info")) << lines[i].toStdString();
        // Group 3 takes one letter and the back reference demands it 39 times more, so thread 2
        // must show 40 times "c". Pieces of two threads in one line do not match.
        const QRegularExpressionMatch m =
            QRegularExpression(R"(^INFO: t(\d)-e(\d+)-([a-h])\3{39}$)").match(lines[i + 1]);
        ASSERT_TRUE(m.hasMatch()) << lines[i + 1].toStdString();
        EXPECT_EQ(m.captured(3).at(0).unicode() - 'a', m.captured(1).toInt());
        seen.insert(m.captured(1) + "/" + m.captured(2));
    }
    // A repeated entry could make up for a lost one in the line count, but not in a set of thread
    // and entry numbers.
    EXPECT_EQ(seen.size(), kThreads * kEntries);
}

} // namespace

TEST_F(LoggingTest, PlantedLinkInPlaceOfTheLogIsNotFollowed)
{
    // Someone put "file.log" into the working directory as a link to a file
    // of the user's; the log must not append to it.
    const QString victim = m_dir.filePath("victim.txt");
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious\n");
    }
    ASSERT_TRUE(QFile::link(victim, m_logPath));
    // SetUp() set this path before the link existed; setting it again makes the logger meet the
    // link.
    AppLogger::setLogFilePath(m_logPath);
    AppLogger::getLogger("LinkProbe")->info("after the link");

    EXPECT_EQ(readAll(victim), "precious\n");
    const QString used = readAll(m_logPath + ".1");
    const QStringList lines = used.split('\n');
    // Each entry has two lines: 0 and 1 are the warning, 2 and 3 the entry of the test, so the
    // texts are at the odd indexes.
    ASSERT_GE(lines.size(), 4) << used.toStdString();
    // The first entry says what happened, then the run's own entries follow.
    EXPECT_TRUE(lines[1].startsWith("WARNING: The log file " + m_logPath + " is a symbolic link and was not followed"))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(m_logPath + ".1"));
    EXPECT_TRUE(lines[3].contains("INFO: after the link"));
    // A dangling link is refused the same way: nothing is created through it.
    AppLogger::setLogFilePath(QString());
    const QString dangling = m_dir.filePath("other.log");
    ASSERT_TRUE(QFile::link(m_dir.filePath("nowhere/created.txt"), dangling));
    AppLogger::setLogFilePath(dangling);
    AppLogger::getLogger("LinkProbe")->info("dangling");
    EXPECT_FALSE(QFile::exists(m_dir.filePath("nowhere/created.txt")));
    EXPECT_TRUE(readAll(dangling + ".1").contains("INFO: dangling"));
}

TEST_F(LoggingTest, ALogThatCannotBeOpenedSaysSoOnceAndFallsBackToTheSettingsFolder)
{
    const QString settings = m_dir.filePath(".KVO_SL_FREE");
    // Two things that can stand at the log path without being a plain file. Opening a FIFO for
    // writing may block until a reader comes, so a logger that simply opened it could hang here.
    const struct {
        const char* what;
        std::function<bool(const QString&)> plant;
    } cases[] = {
        {"FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {"folder", [](const QString& p) { return QDir().mkpath(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The logger lets go of the previous round's files before they are deleted. Both removals
        // on the log path are needed: one takes away a folder, the other a FIFO.
        AppLogger::setLogFilePath(QString());
        QDir(settings).removeRecursively();
        QDir(m_logPath).removeRecursively();
        QFile::remove(m_logPath);
        ASSERT_TRUE(c.plant(m_logPath));
        AppLogger::setFallbackLogFolder(settings);
        AppLogger::setLogFilePath(m_logPath);
        startCapture();
        // The notice about the log must reach stderr even with the console off; switching it off
        // keeps ordinary entries out of the capture.
        AppLogger::setConsoleEnabled(false);
        AppLogger::getLogger("FallbackProbe")->info("first");
        AppLogger::getLogger("FallbackProbe")->info("second");
        const QString err = stopCapture();
        EXPECT_EQ(err.count("Karvex cannot write its log to " + m_logPath), 1) << err.toStdString();
        EXPECT_TRUE(err.contains("; it logs to " + settings + "/file.log instead")) << err.toStdString();
        const QString fallback = readAll(settings + "/file.log");
        EXPECT_TRUE(fallback.contains("WARNING: Karvex cannot write its log to " + m_logPath));
        EXPECT_TRUE(fallback.contains("INFO: first"));
        EXPECT_TRUE(fallback.contains("INFO: second"));
    }

    // Without a place to fall back to, it still says so, once.
    AppLogger::setLogFilePath(QString());
    AppLogger::setFallbackLogFolder(QString());
    // The folder planted in the last round still occupies this path, so opening it fails again.
    AppLogger::setLogFilePath(m_logPath);
    startCapture();
    AppLogger::setConsoleEnabled(false);
    AppLogger::getLogger("FallbackProbe")->info("lost");
    AppLogger::getLogger("FallbackProbe")->info("lost again");
    const QString err = stopCapture();
    EXPECT_EQ(err.count("Karvex cannot write its log to "), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("; this run keeps no log file")) << err.toStdString();
}

TEST_F(LoggingTest, TheLogAndItsLockAreTheUsersOnlyWhateverTheUmask)
{
    AppLogger::setLogFilePath(QString());
    // With umask 0 nothing is taken from the mode the logger asks for, so 0600 must come from the
    // logger itself. The old path is cleared before and set anew under this umask, and the umask
    // is restored before the first ASSERT can leave the test.
    const mode_t before = ::umask(0);
    AppLogger::setLogFilePath(m_logPath);
    AppLogger::getLogger("ModeProbe")->info("entry");
    ::umask(before);
    for (const QString& path : {m_logPath, m_logPath + ".lck"}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        EXPECT_EQ(st.st_mode & 0777, 0600u) << path.toStdString();
    }
}
