/*
 * Checks how programs are started, stopped at a time limit and reported, and what the system
 * lookups answer for temporary files, registry keys, short paths and the runtime folder. The
 * ShellCommandTest cases start real processes such as sh, sleep and a generated script, so they
 * need a Unix system. The launcher fixture puts a recorder into Platform instead, and its cases
 * read back the program and arguments that would have been started. Process-wide settings touched
 * here, the launcher and one environment variable, are put back at the end of the test that
 * changed them.
 */
#include "platform/AbsentRegistryReader.h"
#include "platform/ExternalFileOpener.h"
#include "platform/Platform.h"
#include "platform/ProgramLauncher.h"
#include "platform/QtProcessLauncher.h"
#include "platform/RecordingProcessLauncher.h"
#include "platform/RecordingRegistryReader.h"
#include "platform/ShellCommand.h"
#include "platform/ShortPathName.h"
#include "platform/SystemEnvironment.h"

#include "TestSupport.h"
#include "WaitUntil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "util/KvException.h"

#include <gtest/gtest.h>
#include <csignal>
#include <cerrno>
#include <sys/stat.h>

namespace {

// A script that writes each argument it receives on a line of its own.
QString writeRecordingScript(const testsupport::ScopedWorkDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("record-args.sh"));
    QFile script(path);
    script.open(QIODevice::WriteOnly);
    // The brackets show where an argument begins and ends: "a b" and "c" give [a b] and [c] on two
    // lines, while a wrong split would give [a], [b] and [c]. The line on stderr lets a test see
    // that the two streams are kept apart.
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\nprintf 'to-stderr\\n' >&2\n");
    // Closing writes the buffered text out, and Linux refuses to execute a file that is still open
    // for writing.
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    return path;
}

bool processExists(qint64 pid)
{
    // Signal 0 delivers nothing and only asks whether the process can be signalled. A failure with
    // EPERM still means that it exists, so ESRCH alone counts as gone. An ended process that its
    // parent has not reaped yet also counts as existing.
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

} // namespace

TEST(ShellCommandTest, DataWithBlanksAndQuotesStaysOneArgument)
{
    testsupport::ScopedWorkDir dir;
    const QString script = writeRecordingScript(dir);
    // Blanks, both kinds of quotes, a semicolon and a command substitution: a shell that parsed
    // this name would cut it up or run part of it.
    const QString file = dir.filePath(QStringLiteral("my \"odd\" file; $(rm -rf x) 'name'.vcf"));

    QString out, err;
    // The list form takes the first entry as the program and passes the rest on untouched, so the
    // script must report exactly one argument.
    ShellCommand::execute(QStringList{script, file}, out, err);
    EXPECT_EQ(out, QLatin1Char('[') + file + QLatin1Char(']'));
    EXPECT_EQ(err, QStringLiteral("to-stderr"));
}

TEST(ShellCommandTest, CommandLineIsSplitByQuotesAndOutputLinesAreJoined)
{
    testsupport::ScopedWorkDir dir;
    const QString script = writeRecordingScript(dir);

    QString out, err;
    // Without the C++ escapes the tail reads "a b" c """quoted""", with three blanks after the c
    // that must count as one separator. The script path is quoted as well, so a blank in the
    // folder name would not split it.
    ShellCommand::execute(QLatin1Char('"') + script + QStringLiteral("\" \"a b\" c   \"\"\"quoted\"\"\""), out, err);
    // Three arguments (triple quotes stand for one literal quote), each
    // line's end dropped.
    EXPECT_EQ(out, QStringLiteral("[a b][c][\"quoted\"]"));
}

TEST(ShellCommandTest, ProgramThatNeverEndsIsKilledAtTheTimeLimit)
{
    QElapsedTimer clock;
    clock.start();
    const ProcessResult result = QtProcessLauncher().run(QStringLiteral("sleep"), {QStringLiteral("30")}, 200);
    // The bound lies far above the 200 ms limit, to allow for a slow machine, and far below the 30
    // s that sleep would take by itself.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(result.timedOut);
    EXPECT_NE(result.exitCode, 0);
    // The id must still be reported after the kill, and the process must have been reaped, since a
    // zombie would still answer signal 0.
    EXPECT_FALSE(processExists(result.processId));

    QString out, err;
    clock.restart();
    // With exec the shell turns into sleep, so a single process holds the output pipe when the
    // limit strikes. What it printed before that must still arrive.
    ShellCommand::execute(QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                      QStringLiteral("printf started; exec sleep 30")},
                          out, err, 200);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(out, QStringLiteral("started"));
}

TEST(ShellCommandTest, TimeLimitEndsTheProgramsChildrenToo)
{
    // The shell starts a sleeper, tells its id and waits for it.
    const ProcessResult result = QtProcessLauncher().run(
        QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 30 & echo $!; wait")}, 300);
    EXPECT_TRUE(result.timedOut);
    bool ok = false;
    // The shell prints the id with a line end, for example "4711\n", which trimming removes before
    // the conversion.
    const qint64 child = QString::fromLatin1(result.standardOutput).trimmed().toLongLong(&ok);
    // Stops here without a number: the id would be 0, and kill() takes 0 as the caller's own
    // process group, which exists.
    ASSERT_TRUE(ok) << result.standardOutput.constData();
    // Killed at once; the wait is only for its reaping by whoever adopted it.
    const auto gone = [child]() {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
        // No stat file means that the process is gone or that the system has no /proc, so the
        // signal check decides.
        if (!stat.open(QIODevice::ReadOnly))
            return !processExists(child);
        const QByteArray line = stat.readAll();
        // The line looks like "123 (sleep) S 1 ...". The name may itself contain a parenthesis, so
        // the last one is searched; here it is at index 10 and the state letter at 12. Z marks a
        // process that has ended but is not reaped, which is enough. An empty read gives -1 and
        // the next poll looks again.
        const qsizetype close = line.lastIndexOf(')');
        return close >= 0 && line.mid(close + 2, 1) == "Z";
    };
    // Five seconds is well short of the child's 30, so the wait cannot succeed just because the
    // sleep ran out.
    EXPECT_TRUE(testsupport::waitUntil(gone, 5000)) << "the sleeping child ran on";
}

TEST(ShellCommandTest, MissingProgramGivesAClearError)
{
    const QString missing = QStringLiteral("/nonexistent/karvex-no-such-program");
    try {
        QtProcessLauncher().run(missing, {}, 1000);
        // FAIL records the failure and returns from the test, so a run that does not throw ends
        // here.
        FAIL() << "expected IOException";
    } catch (const IOException& e) {
        EXPECT_TRUE(e.message().contains(missing)) << e.message().toStdString();
    }
    // A bare name without a slash has to be looked up in PATH, unlike the absolute path above;
    // both must end in the same exception.
    EXPECT_THROW(QtProcessLauncher().startDetached(QStringLiteral("karvex-no-such-program"), {}), IOException);

    // ShellCommand reports it in the output buffer instead of throwing.
    QString out, err;
    ShellCommand::execute(missing + QStringLiteral(" arg"), out, err);
    EXPECT_TRUE(out.startsWith(QStringLiteral("IOException: "))) << out.toStdString();
    EXPECT_TRUE(out.contains(missing));
    // Emptied so that the next check cannot pass on the message of the previous call.
    out.clear();
    // A command line of blanks holds no program name at all and is reported in the same way.
    ShellCommand::execute(QStringLiteral("   "), out, err);
    EXPECT_TRUE(out.startsWith(QStringLiteral("IOException: ")));
}

// Puts a recorder in place of the process launcher, so these cases start no program. The fixture
// keeps its own shared pointer to read the calls back, and googletest builds a new fixture for
// each test, so no calls carry over. TearDown takes the recorder out again, because Platform
// outlives the test.
class RecordingLauncherTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::setProcessLauncher(m_launcher); }
    void TearDown() override { Platform::setProcessLauncher(nullptr); }
    std::shared_ptr<RecordingProcessLauncher> m_launcher = std::make_shared<RecordingProcessLauncher>();
};

TEST_F(RecordingLauncherTest, ProgramLauncherTellsExitStatusZero)
{
    ProcessResult ok;
    ok.exitCode = 0;
    // The result stays in force until it is replaced, so it answers both calls below.
    m_launcher->setResult(ok);
    EXPECT_TRUE(ProgramLauncher::openWithFirstHelper(QStringLiteral("/tmp/a b.pdf")));
    EXPECT_TRUE(ProgramLauncher::run(QStringLiteral("tool --flag")));

    ProcessResult failed;
    failed.exitCode = 3;
    m_launcher->setResult(failed);
    EXPECT_FALSE(ProgramLauncher::openWithSecondHelper(QStringLiteral("/tmp/a b.pdf")));

    const auto calls = m_launcher->calls();
    // One entry per launch, in call order. The size is asserted first because the lines below
    // index into the list.
    ASSERT_EQ(calls.size(), 3);
    // The path has a blank and must still be one argument, the last one.
    EXPECT_EQ(calls[0].arguments.last(), QStringLiteral("/tmp/a b.pdf"));
    EXPECT_EQ(calls[1].program, QStringLiteral("tool"));
    EXPECT_EQ(calls[1].arguments, QStringList{QStringLiteral("--flag")});

    // A helper that cannot start is "false"; run() lets the failure through.
    m_launcher->setStartFailure(QStringLiteral("gone"));
    EXPECT_FALSE(ProgramLauncher::openWithFirstHelper(QStringLiteral("x.pdf")));
    EXPECT_THROW(ProgramLauncher::run(QStringLiteral("tool")), IOException);
    // The start failure is still set, yet the exception is a different one: a null path is
    // rejected before any launch is tried.
    EXPECT_THROW(ProgramLauncher::openWithFirstHelper(QString()), IllegalStateException);
}

TEST_F(RecordingLauncherTest, ExternalFileOpenerOpensBelowTheWorkingDirectory)
{
    testsupport::ScopedWorkDir dir;
    const auto pid = ExternalFileOpener::open(QStringLiteral("/help file.pdf"));
    ASSERT_TRUE(pid.has_value());
    const auto calls = m_launcher->calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].detached);
    // The working folder, "/." and the given name are joined as they are: in /w the argument
    // becomes "/w/./help file.pdf". The expected text keeps the "/." because the path is not
    // normalised.
    EXPECT_EQ(calls[0].arguments.last(), QDir::currentPath() + QStringLiteral("/./help file.pdf"));

    m_launcher->setStartFailure(QStringLiteral("gone"));
    // A failed start comes back as an empty optional, while a null name below is a caller's
    // mistake and throws.
    EXPECT_FALSE(ExternalFileOpener::open(QStringLiteral("/x.pdf")).has_value());
    try {
        ExternalFileOpener::open(QString());
        FAIL() << "expected the not-null assertion";
    } catch (const IllegalStateException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Assertion failed: Value of file is null."));
    }
}

TEST(PlatformEnvironmentTest, TemporaryFilesAreNewAndNamedByPrefixNumberSuffix)
{
    testsupport::ScopedWorkDir dir;
    SystemEnvironment environment;
    EXPECT_TRUE(environment.tempDirectory().endsWith(QLatin1Char('/')));

    // The same folder, prefix and suffix twice: the second call must step aside for the file that
    // the first one made.
    const QString first = SystemEnvironment::createUniqueFile(dir.path(), QStringLiteral("contact"), QStringLiteral(".vcf"));
    const QString second = SystemEnvironment::createUniqueFile(dir.path(), QStringLiteral("contact"), QStringLiteral(".vcf"));
    EXPECT_NE(first, second);
    for (const QString& path : {first, second}) {
        const QFileInfo info(path);
        EXPECT_TRUE(info.isFile());
        // The file exists already, though empty, which is what reserves its name.
        EXPECT_EQ(info.size(), 0);
        // The pattern is anchored at both ends and wants at least one digit: contact17.vcf fits,
        // contact.vcf does not.
        EXPECT_TRUE(info.fileName().contains(QRegularExpression(QStringLiteral("^contact[0-9]+\\.vcf$"))));
    }
    // A prefix with a path separator could place the file outside the folder and is refused as an
    // argument; a missing folder is an I/O failure instead.
    EXPECT_THROW(SystemEnvironment::createUniqueFile(dir.path(), QStringLiteral("../x"), QString()), IllegalArgumentException);
    EXPECT_THROW(SystemEnvironment::createUniqueFile(dir.filePath(QStringLiteral("missing")), QStringLiteral("c"), QString()),
                 IOException);
}

TEST(PlatformEnvironmentTest, RegistryIsAbsentAndShortPathIsTheIdentity)
{
    AbsentRegistryReader absent;
    EXPECT_TRUE(absent.readValue(RegistryReader::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft"), QStringLiteral("x")).isNull());
    EXPECT_FALSE(absent.listSubkeys(RegistryReader::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE")).has_value());

    RecordingRegistryReader fake;
    fake.setValue(RegistryReader::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Office\\12.0\\Outlook"), QStringLiteral("Path"),
                  QStringLiteral("C:\\Office"));
    // Stored in mixed case, asked for in lower case and with a trailing backslash: the fake must
    // ignore both differences, in the key as in the value name.
    EXPECT_EQ(fake.readValue(RegistryReader::HKEY_LOCAL_MACHINE, QStringLiteral("software\\office\\12.0\\outlook\\"), QStringLiteral("path")),
              QStringLiteral("C:\\Office"));
    // Just the next level is listed, "12.0" and not "12.0\\Outlook", although no value was set on
    // that level itself.
    EXPECT_EQ(fake.listSubkeys(RegistryReader::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Office")), QStringList{QStringLiteral("12.0")});
    // A known key without children gives an empty list, an unknown one below gives no list;
    // callers can tell the two apart.
    EXPECT_EQ(fake.listSubkeys(RegistryReader::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Office\\12.0\\Outlook")), QStringList());
    EXPECT_FALSE(fake.listSubkeys(RegistryReader::HKEY_CURRENT_USER, QStringLiteral("SOFTWARE")).has_value());

    EXPECT_EQ(ShortPathName::get(QStringLiteral("/a long/path")), QStringLiteral("/a long/path"));
    EXPECT_TRUE(ShortPathName::get(QString()).isNull());
}

TEST(PlatformEnvironmentTest, RuntimeFolderOnlyWhenItIsTheUsersAlone)
{
    testsupport::ScopedWorkDir dir;
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    // Remembered apart from the value, because a variable that was set but empty must not come
    // back as unset.
    const bool had = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QString own = dir.filePath(QStringLiteral("own"));
    const QString open = dir.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_TRUE(QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // chmod sets the mode exactly, whereas the mode given at creation is cut down by the umask.
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);
    // Accepted folders come back with exactly one slash at the end, whether or not the variable
    // had it. Folders that are open to others, relative or missing give an empty string.
    const struct {
        QString value;
        QString expected;
    } cases[] = {
        {own, own + QLatin1Char('/')},
        {own + QLatin1Char('/'), own + QLatin1Char('/')},
        {open, QString()},
        {QStringLiteral("relative/run"), QString()},
        {dir.filePath(QStringLiteral("missing")), QString()},
        {QString(), QString()},
    };
    // One object serves every row, so the variable has to be read again on each call.
    SystemEnvironment environment;
    for (const auto& c : cases) {
        // A null QString becomes empty bytes, so the last row tests a variable that is set but
        // empty.
        qputenv("XDG_RUNTIME_DIR", c.value.toLocal8Bit());
        EXPECT_EQ(environment.runtimeDirectory(), c.expected) << c.value.toStdString();
    }
    // The environment belongs to the whole process. The ASSERT lines stand before the first
    // change, so an early return there leaves nothing to restore.
    if (had)
        qputenv("XDG_RUNTIME_DIR", old);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}
