// The msg, cipher and prefs commands of karvex-dev, run as a separate
// process in a temporary HOME.
#include "DevToolRun.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
