#include "Base64.h"
#include "CryptoLibrary.h"
#include "HexUtil.h"
#include "KvException.h"
#include "Md5Util.h"
#include "PbeCipher.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

QString decryptError(const QString& text, const QString& charset = QStringLiteral("UTF16"))
{
    try {
        CryptoLibrary::getInstance()->decrypt(text, charset);
    } catch (const SecurityException& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

// Values produced by the JDK's "PBEWithMD5AndDES/CBC/PKCS5Padding" for the
// same pass phrase, salt and iteration count.
TEST(PbeCipherTest, MatchesTheJdkCipherByteForByte)
{
    const PbeCipher cipher("Karvex test phrase, not the build one!", QByteArray(8, char(0x2A)));
    ASSERT_TRUE(cipher.isValid()) << cipher.initError().toStdString();
    struct Case { QByteArray plain; const char* base64; };
    const Case cases[] = {
        {PbeCipher::utf16Bytes(QStringLiteral("hello")), "mF6OT1AjU4cZjPMGJ9IttQ=="},
        {PbeCipher::utf16Bytes(QString::fromUtf8("Müller €")), "Mdc7/mRa8T51GpRODjWYSlPRb08etQwN"},
        {QByteArray("12345678"), "oeVeFy5LYt/gW08dus2wnw=="},
    };
    for (const Case& c : cases) {
        QByteArray out, back;
        QString error;
        ASSERT_TRUE(cipher.encrypt(c.plain, out, error));
        EXPECT_EQ(out.toBase64(), QByteArray(c.base64));
        ASSERT_TRUE(cipher.decrypt(out, back, error));
        EXPECT_EQ(back, c.plain);
    }
}

TEST(CryptoLibraryTest, TextRoundTripIsDeterministicAndKeepsAnyCharacter)
{
    CryptoLibrary* lib = CryptoLibrary::getInstance();
    EXPECT_EQ(lib, CryptoLibrary::getInstance());
    for (const QString& t : {QString(""), QStringLiteral("hello"), QString::fromUtf8("Grüße €😀 \r\n\t")}) {
        const QString a = lib->encryptText(t);
        EXPECT_EQ(a, lib->encryptText(t));
        EXPECT_TRUE(a.endsWith(QLatin1String("\r\n")));
        EXPECT_EQ(lib->decryptText(a), t);
    }
    // The mark is written; a little-endian text with its own mark reads too.
    EXPECT_TRUE(PbeCipher::utf16Bytes(QStringLiteral("a")) == QByteArray("\xFE\xFF\x00\x61", 4));
    QString le;
    ASSERT_TRUE(PbeCipher::fromUtf16Bytes(QByteArray("\xFF\xFE\x61\x00", 4), le));
    EXPECT_EQ(le, QStringLiteral("a"));
}

TEST(CryptoLibraryTest, CipherTextLengthAndLineBreaks)
{
    CryptoLibrary* lib = CryptoLibrary::getInstance();
    QByteArray raw;
    ASSERT_TRUE(PbeCipher::base64Decode(lib->encrypt("12345678").toLatin1(), raw));
    EXPECT_EQ(raw.size(), 16);

    // 120 bytes of cipher text: two 76-character lines, each ended by CR LF.
    const QString longText = lib->encrypt(QByteArray(119, 'x'));
    const QStringList lines = longText.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].size(), 76);
    EXPECT_TRUE(lines[3].isEmpty());

    QString flat = longText;
    flat.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    EXPECT_EQ(lib->decrypt(flat, QStringLiteral("8859_1")), QString(119, QLatin1Char('x')));
    QString broken = flat;
    broken.insert(10, QStringLiteral("\r\n")).insert(3, QStringLiteral("\n"));
    EXPECT_EQ(lib->decrypt(broken, QStringLiteral("8859_1")), QString(119, QLatin1Char('x')));
}

TEST(CryptoLibraryTest, BadInputFailsWithDecryptMessage)
{
    const QString good = CryptoLibrary::getInstance()->encryptText(QStringLiteral("x"));
    const PbeCipher other("another key", QByteArray(8, 'k'));
    QByteArray foreign;
    QString error;
    ASSERT_TRUE(other.encrypt(PbeCipher::utf16Bytes(QStringLiteral("x")), foreign, error));
    const QString inputs[] = {
        QStringLiteral("not base64 !"), QStringLiteral("QUJD"), QString(""),
        QString::fromLatin1(foreign.toBase64()), good.left(good.size() - 8) + QStringLiteral("AAAAAA==\r\n"),
    };
    for (const QString& in : inputs)
        EXPECT_TRUE(decryptError(in).startsWith(QLatin1String("Could not decrypt: "))) << in.toStdString();
    EXPECT_EQ(decryptError(good, QStringLiteral("no-such-charset")), QStringLiteral("Could not decrypt: no-such-charset"));
}

// The cipher's own Base64 reader gives the bytes every length and line
// break gives, and refuses what is not Base64 of whole groups.
TEST(PbeCipherTest, Base64ReaderTakesWhatTheWriterWritesAndNothingElse)
{
    QByteArray bytes;
    for (int length = 0; length <= 200; ++length) {
        const QByteArray text = PbeCipher::base64Encode(bytes);
        QByteArray out("stale");
        ASSERT_TRUE(PbeCipher::base64Decode(text, out)) << length;
        EXPECT_EQ(out, bytes) << length;
        bytes.append(char((length * 37 + 11) & 0xFF));
    }
    const struct {
        const char* text;
        const char* bytes; // null: refused
    } cases[] = {
        {"QQ==", "A"},      {"QUI=", "AB"},   {"QUJD", "ABC"},  {"QU\r\nJD", "ABC"},
        {"QQ", nullptr},    {"QQ=", nullptr}, {"Q===", nullptr}, {"QU=D", nullptr},
        {"QQ==QUJD", nullptr}, {"QU D", nullptr}, {"QU-D", nullptr}, {"=QUJ", nullptr},
    };
    for (const auto& c : cases) {
        QByteArray out;
        const bool ok = PbeCipher::base64Decode(QByteArray(c.text), out);
        EXPECT_EQ(ok, c.bytes != nullptr) << c.text;
        if (ok && c.bytes) {
            EXPECT_EQ(out, QByteArray(c.bytes)) << c.text;
        }
    }
}

TEST(CryptoLibraryTest, ConcurrentCallersEachGetTheirOwnResult)
{
    CryptoLibrary* lib = CryptoLibrary::getInstance();
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                const QString text = QStringLiteral("thread %1 item %2").arg(t).arg(i);
                if (lib->decryptText(lib->encryptText(text)) != text)
                    ++failures[t];
            }
        });
    }
    for (auto& th : threads)
        th.join();
    for (int f : failures)
        EXPECT_EQ(f, 0);
}

TEST(HexUtilTest, ConversionsAndChecksums)
{
    EXPECT_EQ(HexUtil::hexToBytes(QStringLiteral("0aFF")), QByteArray("\x0A\xFF", 2));
    EXPECT_EQ(HexUtil::hexToBytes(QStringLiteral("abc")), QByteArray("\xAB", 1));
    EXPECT_EQ(HexUtil::hexToBytes(QStringLiteral("-1")), QByteArray("\xFF", 1));
    EXPECT_TRUE(HexUtil::hexToBytes(QString("")).isEmpty());
    EXPECT_THROW(HexUtil::hexToBytes(QStringLiteral("zz")), IllegalArgumentException);
    EXPECT_THROW(HexUtil::hexToBytes(QStringLiteral("0 ")), IllegalArgumentException);
    EXPECT_EQ(HexUtil::bytesToHex(QByteArray()), QString(""));
    EXPECT_EQ(HexUtil::bytesToHex(QByteArray("\x00\x0A\xFF\x05", 4)), QStringLiteral("000AFF05"));
    EXPECT_EQ(HexUtil::crc32("123456789"), 0xCBF43926LL);
    EXPECT_EQ(HexUtil::crc32(QByteArray()), 0);
    // RFC 1321 test suite.
    EXPECT_EQ(Md5Util::md5Hex(QString("")), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(Md5Util::md5Hex(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(Md5Util::md5Hex(QStringLiteral("message digest")), QStringLiteral("f96b697d7cb7938d525a2f31aaf161d0"));
}

TEST(Base64Test, EncodeWritesSixtyFourCharacterLines)
{
    EXPECT_EQ(Base64::encode("abc"), QByteArray("YWJj\r\n"));
    EXPECT_EQ(Base64::encode("a"), QByteArray("YQ==\r\n"));
    EXPECT_EQ(Base64::encode(QByteArray()), QByteArray("\r\n"));
    const QByteArray e48 = Base64::encode(QByteArray(48, 'x'));
    EXPECT_EQ(e48.size(), 66);
    EXPECT_TRUE(e48.endsWith("\r\n"));
    const QByteArray e49 = Base64::encode(QByteArray(49, 'x'));
    EXPECT_EQ(e49.mid(64, 2), QByteArray("\r\n"));
    EXPECT_EQ(e49.mid(66), QByteArray("eA==\r\n"));
    for (int len = 0; len <= 150; ++len) {
        QByteArray in(len, Qt::Uninitialized);
        for (int i = 0; i < len; ++i)
            in[i] = char(i * 37 + len);
        ASSERT_EQ(Base64::decode(Base64::encode(in)), in) << len;
    }
}

TEST(Base64Test, DecodeSkipsBlanksAndReportsBadGroups)
{
    EXPECT_EQ(Base64::decode("Y W\r\nJ\tj"), QByteArray("abc"));
    EXPECT_EQ(Base64::decode("YQ=="), QByteArray("a"));
    EXPECT_EQ(Base64::decode("YWJj\x80\xFFYQ=="), QByteArray("abca"));
    auto message = [](const QByteArray& in) {
        try {
            Base64::decode(in);
        } catch (const IllegalArgumentException& e) {
            return e.message();
        }
        return QStringLiteral("<no error>");
    };
    EXPECT_EQ(message("YWJ"), QStringLiteral("Length not a multiple of 4"));
    EXPECT_EQ(message("A==="), QStringLiteral("Invalid character [65, 61, 61, 61]"));
    EXPECT_NE(message("YQ=AYWJj"), QStringLiteral("<no error>"));
}
