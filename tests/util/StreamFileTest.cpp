/*
 * Drives the stream, file, line-writer, resource and INI helpers with in-memory buffers and real
 * files, and compares bytes, open states and exceptions. The fixture gives each test its own
 * directory and sends the log there, so a test can read back what a helper logged. Two special
 * devices produce what a plain QBuffer does not: a close that throws and reads that return only a
 * few bytes. The INI test writes its input through a local UTF-16 encoder, because byte order and
 * mark are part of what it checks.
 */
#include "AppLogger.h"
#include "CrlfLineWriter.h"
#include "KvException.h"
#include "ResourcePropertiesLoader.h"
#include "StreamUtil.h"
#include "TestFiles.h"
#include "TestSupport.h"
#include "UnicodeIniFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testsupport::fileBytes;
using testsupport::putFile;

// A stream whose close fails, to show that the other stream is still closed.
class FailingCloseBuffer : public QBuffer {
public:
    using QBuffer::QBuffer;
    int closeCalls = 0;
    void close() override
    {
        ++closeCalls;
        // The buffer is really closed before the throw, so only the report of the close fails, not
        // the close itself.
        QBuffer::close();
        throw IOException(QStringLiteral("close refused"));
    }
};

// Hands out a few bytes per read, as pipes and sockets do.
class TrickleDevice : public QIODevice {
public:
    // Opens itself, so a test can pass it on directly; QIODevice refuses to read from a device
    // that is not open.
    explicit TrickleDevice(QByteArray data) : m_data(std::move(data)) { open(ReadOnly); }

protected:
    qint64 readData(char* out, qint64 max) override
    {
        // The smallest of the request, 7 and the rest. For 5000 bytes and requests of 7 or more
        // that makes 714 reads of 7 bytes, one of 2, and then 0.
        const qint64 n = std::min<qint64>({max, 7, m_data.size() - m_pos});
        memcpy(out, m_data.constData() + m_pos, n);
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    bool atEnd() const override { return m_pos >= m_data.size(); }

private:
    QByteArray m_data;
    // Count of bytes handed out; it never passes the size of m_data, so the rest computed in
    // readData cannot become negative.
    qint64 m_pos = 0;
};

class StreamFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppLogger::setConsoleEnabled(false);
        AppLogger::setLogFilePath(m_dir.filePath("test.log"));
    }
    // Runs before m_dir is destroyed, so the logger has let go of the path inside it by then.
    void TearDown() override { AppLogger::setLogFilePath(QString()); }
    QString logText() const { return QString::fromUtf8(fileBytes(m_dir.filePath("test.log"))); }

    // GoogleTest builds a new fixture object for each test, so neither files nor log lines carry
    // over from one test to the next.
    testsupport::ScopedWorkDir m_dir;
};

} // namespace

TEST_F(StreamFileTest, CopyCountsBytesAndClosesOnlyWhenAsked)
{
    QByteArray big(5000, 'x');
    // The differing last byte exposes a copy that loses the tail or fills it from earlier data.
    big[4999] = 'y';
    for (const QByteArray& data : {QByteArray(), QByteArray("abc"), big}) {
        QBuffer in;
        in.setData(data);
        in.open(QIODevice::ReadOnly);
        QByteArray sink;
        // Writing through to sink keeps the bytes within reach after copy has closed the buffer.
        QBuffer out(&sink);
        out.open(QIODevice::WriteOnly);
        EXPECT_EQ(StreamUtil::copy(in, out, true), data.size());
        EXPECT_EQ(sink, data);
        EXPECT_FALSE(in.isOpen());
        EXPECT_FALSE(out.isOpen());
    }
    QBuffer in;
    in.setData("keep");
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(StreamUtil::copy(in, out, false), 4);
    EXPECT_TRUE(in.isOpen());
    EXPECT_TRUE(out.isOpen());
}

TEST_F(StreamFileTest, FailingCloseIsLoggedOnceAndTheOtherStreamStillCloses)
{
    FailingCloseBuffer in;
    in.setData("12345");
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // The exception from close stays inside copy: the caller still gets the count of 5, and the
    // log is the only trace of it.
    EXPECT_EQ(StreamUtil::copy(in, out, true), 5);
    EXPECT_EQ(in.closeCalls, 1);
    EXPECT_FALSE(out.isOpen());
    EXPECT_EQ(out.data(), "12345");
    EXPECT_EQ(logText().count(QStringLiteral("IOException: close refused")), 1);
}

TEST_F(StreamFileTest, FailedWriteReachesTheCallerAfterClosing)
{
    QBuffer in;
    in.setData("abc");
    in.open(QIODevice::ReadOnly);
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly); // refuses writes
    // The write error does reach the caller, unlike a failed close, but the input must be closed
    // before the exception leaves copy.
    EXPECT_THROW(StreamUtil::copy(in, readOnly, true), IOException);
    EXPECT_FALSE(in.isOpen());
}

TEST_F(StreamFileTest, ReadAllBytesAndTextTakeEverythingFromShortReads)
{
    QByteArray data;
    // The period of 26 shares no factor with the read size of 7, so a lost read shifts the
    // letters: without the first one the data would start with "h" instead of "a".
    for (int i = 0; i < 5000; ++i)
        data += char('a' + i % 26);
    TrickleDevice trickle(data);
    // A read shorter than requested must not be taken for the end of the data. The device is
    // closed afterwards without being asked for.
    EXPECT_EQ(StreamUtil::readAllBytes(trickle), data);
    EXPECT_FALSE(trickle.isOpen());

    QString text = QString(3000, QChar(0x00FC)) + QStringLiteral("end");
    QTextStream in(&text, QIODevice::ReadOnly);
    EXPECT_EQ(StreamUtil::readAllText(in), text);

    QString copied;
    // A new stream over the same text, since the one above has been read to its end.
    QTextStream src(&text, QIODevice::ReadOnly);
    QTextStream dst(&copied, QIODevice::WriteOnly);
    // The count is in UTF-16 units, not encoded bytes: 3000 + 3 = 3003.
    EXPECT_EQ(StreamUtil::copyChars(src, dst, true), text.size());
    EXPECT_EQ(copied, text);
}

TEST_F(StreamFileTest, ReadAndWriteFiles)
{
    const QString path = m_dir.filePath("f.txt");
    // Longer than the new content, so a write that did not truncate the file would leave a visible
    // tail.
    putFile(path, "a much longer old content");
    StreamUtil::writeFile(path, QString::fromUtf8("neu ü"));
    // Text is written as UTF-8: five characters become six bytes, as "ü" takes two.
    EXPECT_EQ(fileBytes(path), QByteArray("neu \xC3\xBC"));
    EXPECT_EQ(StreamUtil::readFile(path), QByteArray("neu \xC3\xBC"));

    putFile(m_dir.filePath("empty"), QByteArray());
    EXPECT_TRUE(StreamUtil::readFile(m_dir.filePath("empty")).isEmpty());
    EXPECT_THROW(StreamUtil::readFile(m_dir.filePath("missing")), FileNotFoundException);
    // Missing parent directories are not created; the write fails instead.
    EXPECT_THROW(StreamUtil::writeFile(m_dir.filePath("no/such/dir/f"), "x"), IOException);
}

TEST_F(StreamFileTest, PathExistsUsesTheFileSystem)
{
    QDir(m_dir.path()).mkpath("d/e");
    const QString abs = m_dir.path();
    // Outer blanks are trimmed and repeated slashes count as one, but blanks alone are no path.
    // The relative row holds only while m_dir is the working directory.
    const struct {
        QString path;
        bool exists;
    } cases[] = {
        {QString(), false},
        {QStringLiteral("   "), false},
        {QStringLiteral(""), false},
        {abs, true}, // absolute paths on this platform
        {abs + "//d///e", true},
        {"  " + abs + "/d  ", true},
        {QStringLiteral("d/e"), true}, // relative to the working directory
        {abs + "/d/x", false},
        {QStringLiteral("/"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StreamUtil::pathExists(c.path), c.exists) << c.path.toStdString();
}

TEST_F(StreamFileTest, CrlfLineWriterEndsEveryLine)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    CrlfLineWriter writer(out);
    // An empty list writes nothing, not even a line end.
    writer.writeLines({});
    EXPECT_TRUE(out.data().isEmpty());
    writer.writeLines({"a", "b"});
    EXPECT_EQ(out.data(), QByteArray("a\r\nb\r\n"));
    EXPECT_TRUE(out.isOpen());

    QBuffer latin;
    latin.open(QIODevice::WriteOnly);
    // A null line is written as the word "null", and "ä" is the single byte E4 in this charset.
    CrlfLineWriter(latin, QStringLiteral("ISO-8859-1")).writeLines({QString::fromUtf8("ä"), QString()});
    EXPECT_EQ(latin.data(), QByteArray("\xE4\r\nnull\r\n"));
    // An unknown charset is refused by the constructor, before any line is written.
    EXPECT_THROW(CrlfLineWriter(latin, QStringLiteral("no-such-charset")), IllegalArgumentException);
}

TEST_F(StreamFileTest, ResourceTextKeepsItsLineEnds)
{
    // The text comes back raw: the comment line, the backslash and each CR LF are kept, and
    // nothing is parsed into keys and values.
    EXPECT_EQ(ResourcePropertiesLoader::load(QStringLiteral("testres/three_lines.properties")),
              QStringLiteral("a=1\r\n# two\r\nb=\\x\r\n"));
    EXPECT_THROW(ResourcePropertiesLoader::load(QStringLiteral("testres/none.properties")), FileNotFoundException);
}

namespace {
// Encodes by hand in one of two forms: little endian with the mark FF FE, or big endian without a
// mark.
QByteArray utf16(const QString& text, bool littleEndianWithMark)
{
    QByteArray out;
    if (littleEndianWithMark)
        out += "\xFF\xFE";
    for (QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        // Pointer and length are given because one byte is often zero, which would end a C string:
        // "a" is 00 61, or 61 00 in little endian.
        out += littleEndianWithMark ? QByteArray{&lo, 1} + QByteArray{&hi, 1} : QByteArray{&hi, 1} + QByteArray{&lo, 1};
    }
    return out;
}
} // namespace

TEST_F(StreamFileTest, UnicodeIniLookups)
{
    // Holds the awkward cases together: a key before the first section, blanks around key and
    // value, a second "=", a line without one, section names differing only in case, a repeated
    // section, a bare LF and a last line without an end.
    const QString ini = QStringLiteral("top=0\r\n"
                                       "[Section]\r\n"
                                       "  name =  Jane Roe \r\n"
                                       "a=b=c\r\n"
                                       "noequals\r\n"
                                       "[Abc]\r\n"
                                       "k=first\r\n"
                                       "[aBc]\r\n"
                                       "[Ab]\r\n"
                                       "[Abc]\r\n"
                                       "k=second\r\n"
                                       "[Müller]\n"
                                       "last=v");
    const QString be = m_dir.filePath("be.ini"), le = m_dir.filePath("le.ini");
    putFile(be, utf16(ini, false));
    putFile(le, utf16(ini, true));
    for (const QString& path : {be, le}) {
        const UnicodeIniFile f(path);
        // Section names are case-sensitive, a value starts after the first "=", and of two
        // sections with the same name the first one answers.
        const struct {
            const char* section;
            const char* key;
            QString value;
        } cases[] = {
            {"Section", "name", QStringLiteral("Jane Roe")},
            {"section", "name", QStringLiteral("")},
            {"Section", "a", QStringLiteral("b=c")},
            {"Section", "top", QStringLiteral("")},
            {"Section", "noequals", QStringLiteral("")},
            {"Abc", "k", QStringLiteral("first")},
            // The end of the text ends the last line.
            {"Müller", "last", QStringLiteral("v")},
        };
        for (const auto& c : cases) {
            const QString v = f.getValue(QString::fromUtf8(c.section), QString::fromUtf8(c.key));
            // Qt treats null and empty strings as equal, so this needs its own check: in a file
            // that was read, a lookup that finds nothing still returns a non-null string.
            EXPECT_FALSE(v.isNull());
            EXPECT_EQ(v, c.value) << c.section << "/" << c.key;
        }
        EXPECT_EQ(f.getSectionNames(QStringLiteral("")),
                  (QStringList{"Section", "Abc", "aBc", "Ab", "Abc", QString::fromUtf8("Müller")}));
        // The argument is a case-sensitive prefix, so "aBc" drops out; file order and the repeated
        // "Abc" remain.
        EXPECT_EQ(f.getSectionNames(QStringLiteral("Ab")), (QStringList{"Abc", "Ab", "Abc"}));
    }

    // The length is explicit because the data begins with a zero byte. Three bytes cannot be whole
    // UTF-16 units.
    putFile(m_dir.filePath("odd.ini"), QByteArray("\x00[\x00", 3));
    for (const QString& path : {m_dir.filePath("missing.ini"), m_dir.filePath("odd.ini")}) {
        // Neither a missing file nor an odd byte count makes the constructor throw; the failure
        // shows only as null values and an empty section list.
        const UnicodeIniFile f(path);
        EXPECT_TRUE(f.getValue("Section", "name").isNull());
        EXPECT_TRUE(f.getSectionNames("").isEmpty());
    }
}
