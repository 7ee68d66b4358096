// The msg, cipher and prefs commands of karvex-dev, run as a separate
// process in a temporary HOME.
#include "DevToolRun.h"
#include "TestSupport.h"
#include "util/AppLogger.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using DevRun = devtool::Result;

class KarvexDevTest : public ::testing::Test {
protected:
    DevRun dev(const QStringList& args) { return devtool::run(m_dir.path(), args); }
    QString prefsFile() const { return m_dir.filePath(".KVO_SL_FREE/preferences.ini"); }

    testsupport::ScopedWorkDir m_dir;
};

} // namespace

TEST_F(KarvexDevTest, CipherIsDeterministicAndRoundTrips)
{
    const DevRun first = dev({"cipher", "encrypt", "hello"});
    const DevRun second = dev({"cipher", "encrypt", "hello"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_FALSE(first.text().trimmed().isEmpty());
    EXPECT_EQ(first.text(), second.text());
    const DevRun back = dev({"cipher", "decrypt", first.text().trimmed()});
    EXPECT_EQ(back.exitCode, 0) << back.err.toStdString();
    EXPECT_EQ(back.text(), QStringLiteral("hello\n"));

    const DevRun bad = dev({"cipher", "decrypt", "not base64!"});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("Could not decrypt: "))) << bad.err.toStdString();
    EXPECT_EQ(dev({"cipher", "rot13", "x"}).exitCode, 2);
}

TEST_F(KarvexDevTest, PrefsSetGetDumpKeepTheFileEnciphered)
{
    const QString value = QString::fromUtf8("v = ü:€");
    ASSERT_EQ(dev({"prefs", "set", "k", "v"}).exitCode, 0);
    ASSERT_EQ(dev({"prefs", "set", "other", value}).exitCode, 0);
    EXPECT_EQ(dev({"prefs", "get", "k"}).text(), QStringLiteral("v\n"));
    EXPECT_EQ(dev({"prefs", "get", "other"}).text(), value + "\n");
    EXPECT_EQ(dev({"prefs", "dump"}).text(), "k=v\nother=" + value + "\n");

    QFile f(prefsFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray stored = f.readAll();
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains("other"));

    const DevRun missing = dev({"prefs", "get", "nothing"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.text().isEmpty());

    // A named file instead of the per-user one.
    const QString own = m_dir.filePath("own.ini");
    ASSERT_EQ(dev({"prefs", "set", "a", "1", own}).exitCode, 0);
    EXPECT_EQ(dev({"prefs", "get", "a", own}).text(), QStringLiteral("1\n"));
    EXPECT_EQ(dev({"prefs", "get", "a"}).exitCode, 1);
}

TEST_F(KarvexDevTest, PrefsNeverOverwritesAFileItCannotRead)
{
    QDir().mkpath(m_dir.filePath(".KVO_SL_FREE"));
    QFile f(prefsFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ZZ not hex");
    f.close();
    EXPECT_NE(dev({"prefs", "set", "k", "v"}).exitCode, 0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ZZ not hex"));
}

TEST_F(KarvexDevTest, PrefsSetIsRefusedWhileTheProgramRuns)
{
    ASSERT_EQ(dev({"prefs", "set", "language", "en"}).exitCode, 0);
    // The program starts: it loads the file and holds it until it ends.
    PreferenceStoreFile::load(false, "KVO_SL_FREE");
    PreferenceStoreFile::getPreferenceStore()->setValue("parser.phone.active", "false");

    const DevRun refused = dev({"prefs", "set", "language", "de"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.startsWith("Karvex is running (process " + QString::number(QCoreApplication::applicationPid())))
        << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("Quit Karvex and set the value again."));
    // Reading goes on while it runs.
    EXPECT_EQ(dev({"prefs", "get", "language"}).text(), QStringLiteral("en\n"));

    // Exit: the program writes its store; nothing the tool was asked for is lost.
    ASSERT_TRUE(PreferenceStoreFile::save());
    PreferenceStoreFile::close();
    EXPECT_EQ(dev({"prefs", "dump"}).text(), QStringLiteral("language=en\nparser.phone.active=false\n"));
    ASSERT_EQ(dev({"prefs", "set", "language", "de"}).exitCode, 0);
    EXPECT_EQ(dev({"prefs", "get", "language"}).text(), QStringLiteral("de\n"));
}

TEST_F(KarvexDevTest, PrefsSetRefusesAKeyTheFileCannotKeepAndCountsCharacters)
{
    ASSERT_EQ(dev({"prefs", "set", "keep", "1"}).exitCode, 0);
    for (const QString& key : {QString(300, 'k'), QString(257, 'k'), QString(257, QChar(0xFC)), QStringLiteral("_win32")}) {
        const DevRun refused = dev({"prefs", "set", key, "v"});
        EXPECT_EQ(refused.exitCode, 1) << key.size();
        EXPECT_TRUE(refused.err.startsWith("cannot set: The preference key ")) << refused.err.toStdString();
    }
    // Sixty umlauts are sixty characters, whatever their escapes take.
    const QString umlauts(60, QChar(0xFC));
    ASSERT_EQ(dev({"prefs", "set", umlauts, "v"}).exitCode, 0);
    ASSERT_EQ(dev({"prefs", "set", QString(256, 'k'), "w"}).exitCode, 0);
    const DevRun dump = dev({"prefs", "dump"});
    EXPECT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    EXPECT_EQ(dump.text(), "keep=1\n" + QString(256, 'k') + "=w\n" + umlauts + "=v\n");
    EXPECT_EQ(dev({"prefs", "get", "keep"}).text(), QStringLiteral("1\n"));
}

TEST_F(KarvexDevTest, PrefsSetIsNotRefusedAfterAHolderWasKilled)
{
    // A run killed while it held the lock, and killed again while it
    // removed that stale lock, leaves both files behind.
    QDir().mkpath(m_dir.filePath(".KVO_SL_FREE"));
    const QString lockFile = PreferenceStoreFile::lockFilePath(prefsFile());
    for (const QString& name : {lockFile, lockFile + ".rmlock"}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (name == lockFile)
            f.write("999999\nkarvex\n\n");
    }
    const DevRun set = dev({"prefs", "set", "language", "de"});
    EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
    EXPECT_EQ(dev({"prefs", "get", "language"}).text(), QStringLiteral("de\n"));
}

TEST_F(KarvexDevTest, PrefsRefusesAFifoWithoutBlocking)
{
    QDir().mkpath(m_dir.filePath(".KVO_SL_FREE"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(prefsFile()).constData(), 0600), 0);
    // A blocked open would run into the time-out and fail the run.
    for (const QStringList& args : {QStringList{"prefs", "dump"}, QStringList{"prefs", "set", "k", "v"}}) {
        const DevRun r = devtool::run(m_dir.path(), args, {}, devtool::Timeouts{30000, 10000});
        EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("(not a regular file)")) << r.err.toStdString();
    }
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(prefsFile()).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(KarvexDevTest, MessagesByLanguage)
{
    const struct {
        QStringList args;
        QString out;
    } cases[] = {
        {{"msg", "AddressVO_First_Name"}, QStringLiteral("First Name\n")},
        {{"msg", "AddressVO_First_Name", "--lang", "en"}, QStringLiteral("First Name\n")},
        {{"msg", "AddressVO_First_Name", "--lang", "de"}, QStringLiteral("Vorname\n")},
        {{"msg", "No_such_key"}, QStringLiteral("!No_such_key!\n")},
        {{"msg", "No_such_key", "--lang", "de"}, QStringLiteral("!No_such_key!\n")},
    };
    for (const auto& c : cases) {
        const DevRun r = dev(c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.text(), c.out) << c.args.join(' ').toStdString();
    }
    EXPECT_EQ(dev({"msg", "AddressVO_First_Name", "--lang", "fr"}).exitCode, 2);
    EXPECT_EQ(dev({"msg"}).exitCode, 2);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    AppLogger::setConsoleEnabled(false);
    AppLogger::setLogFilePath(QString());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
