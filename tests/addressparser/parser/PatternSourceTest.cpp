/*
 * Compares the pattern resources built into the program with the readable source files they come
 * from, and checks what happens when a pattern cannot be delivered. The shipped form must be
 * upper-case hex digits that PatternSource turns back into the joined source text. Failures must
 * throw on every call but reach the log once, which the fixture makes countable by sending the log
 * to a file in its work directory.
 */
#include "addressparser/parser/PatternSource.h"
#include "util/AppLogger.h"
#include "util/KvException.h"

#include "RuleTestSupport.h"
#include "TestSupport.h"

#include <QSet>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// A file that cannot be opened reads as a null string, so a missing log counts zero messages.
QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class PatternSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppLogger::setLogFilePath(m_dir.filePath("file.log"));
        AppLogger::setConsoleEnabled(false);
    }
    void TearDown() override { AppLogger::setLogFilePath(QString()); }
    int timesLogged(const QString& text) const { return int(readAll(m_dir.filePath("file.log")).count(text)); }
    testsupport::ScopedWorkDir m_dir;
};

} // namespace

TEST_F(PatternSourceTest, ShippedPatternsAreHiddenAndDecodeToTheirReadableSource)
{
    const QDir sources(QStringLiteral(KARVEX_PATTERN_SOURCES));
    const QStringList files = sources.entryList({QStringLiteral("*.pattern")}, QDir::Files, QDir::Name);
    // Without this an empty or wrong directory would skip the loop and the test would pass having
    // compared nothing.
    ASSERT_FALSE(files.isEmpty());
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]+$"));
    for (const QString& file : files) {
        const QString name = file.chopped(QStringLiteral(".pattern").size());
        const QString shipped = readAll(QStringLiteral(":/orv2/addressparser/parser/patterns/") + file);
        EXPECT_TRUE(hex.match(shipped).hasMatch()) << file.toStdString() << " ships readable";
        // The source goes through the same join that the loaded pattern is expected to reflect, so
        // its layout in the file makes no difference.
        const QString expected = PatternSource::join(readAll(sources.filePath(file)));
        ASSERT_FALSE(expected.isEmpty()) << file.toStdString();
        EXPECT_EQ(PatternSource::text(name), expected) << file.toStdString();
    }
    EXPECT_EQ(timesLogged(QStringLiteral("Cannot decode")), 0);
}

TEST_F(PatternSourceTest, PatternThatCannotBeReadIsAbsentAndLoggedOnce)
{
    // "readable" is a plain source shipped where a hidden literal belongs,
    // "wrongCipher" hex that is no cipher text of ours: neither may be
    // taken for a pattern.
    const std::pair<const char*, const char*> cases[] = {
        {"readable", "Cannot decode pattern readable"},
        {"wrongCipher", "Cannot decode pattern wrongCipher"},
        {"noSuchPattern", "Missing pattern noSuchPattern"},
    };
    // Once per process: a repeated run of this test finds them logged already.
    static QSet<QString> loggedBefore;
    for (const auto& [name, logged] : cases) {
        // Four failing calls per name, through both text() and compiled(), may leave only one
        // message between them.
        for (int call = 0; call < 2; ++call) {
            EXPECT_THROW(PatternSource::text(QString::fromLatin1(name)), IllegalStateException) << name;
            EXPECT_THROW(PatternSource::compiled(QString::fromLatin1(name)), IllegalStateException) << name;
        }
        EXPECT_EQ(timesLogged(QString::fromLatin1(logged)), loggedBefore.contains(QString::fromLatin1(name)) ? 0 : 1)
            << name;
        // Entered only after the count is checked; earlier, the first run would already expect
        // zero messages.
        loggedBefore.insert(QString::fromLatin1(name));
    }
}
