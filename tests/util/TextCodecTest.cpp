#include "AppLogger.h"
#include "CryptoLibrary.h"
#include "HiddenMessages.h"
#include "HiddenTextDecoder.h"
#include "HtmlText.h"
#include "KvException.h"
#include "QuotedPrintableCodec.h"
#include "TestSupport.h"
#include "TextEncodingUtil.h"
#include "UrlQueryParser.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

TEST(HiddenTextDecoderTest, RoundTripAndFailures)
{
    for (const QString& t : {QString(""), QStringLiteral("(?i)\\bstr(asse|.)\\b"), QString::fromUtf8("Grüße €")}) {
        const QString hidden = HiddenTextDecoder::encode(t);
        EXPECT_EQ(hidden, hidden.toUpper());
        EXPECT_EQ(HiddenTextDecoder::decode(hidden), t);
    }
    testsupport::ScopedWorkDir dir;
    AppLogger::setConsoleEnabled(false);
    AppLogger::setLogFilePath(dir.filePath("h.log"));
    // Failing literals give null, never the cipher text as if it were plain.
    const QString notCipher = QString::fromLatin1(QByteArray("QUJD").toHex());
    EXPECT_TRUE(HiddenTextDecoder::decode(QStringLiteral("not hex")).isNull());
    EXPECT_TRUE(HiddenTextDecoder::decode(notCipher).isNull());
    EXPECT_EQ(HiddenTextDecoder::decodeLines({HiddenTextDecoder::encode("a"), "zz"}), (QStringList{"a", QString()}));
    AppLogger::setLogFilePath(QString());
    QFile log(dir.filePath("h.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Cannot decode hidden literal"));

    EXPECT_TRUE(HiddenTextDecoderVariant::decryptText(QString("")).isNull());
    EXPECT_TRUE(HiddenTextDecoderVariant::encryptText(QString()).isNull());
    const QString empty = HiddenTextDecoderVariant::encryptText(QString(""));
    EXPECT_FALSE(empty.isEmpty());
    EXPECT_EQ(HiddenTextDecoderVariant::decryptText(empty), QString(""));
    EXPECT_THROW(HiddenTextDecoderVariant::decryptText("QUJD"), SecurityException);
}

TEST(HiddenMessagesTest, BundleChoiceAndLookup)
{
    struct Case { QLocale locale; const char* bundle; };
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Switzerland), "g"}, {QLocale(QLocale::French, QLocale::Switzerland), "g"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "e"}, {QLocale(QLocale::German, QLocale::Germany), "g"},
        {QLocale(QLocale::Italian, QLocale::Italy), "e"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HiddenMessages::bundleNameFor(c.locale), c.bundle) << c.locale.name().toStdString();
    // The tests run in the C locale: the English bundle, enciphered by the build.
    EXPECT_EQ(HiddenMessages::getString("Edition_Title"), "Karvex Free Edition");
    EXPECT_EQ(HiddenMessages::getString("No_such_key"), "!No_such_key!");
}

TEST(QuotedPrintableTest, EncodeAndDecode)
{
    struct Case { QString plain; QString encoded; };
    const Case encodes[] = {
        {"a=b", "a=3Db"}, {"x ", "x=20"}, {"x y", "x y"}, {QString::fromUtf8("é"), "=E9"},
        {"a\r\nb", "a=0D=0Ab"}, {"a\nb", "a=0Ab"}, {"t\t", "t=09"}, {QString::fromUtf8("€"), "?"},
        {"x \r\ny", "x=20=0D=0Ay"},
    };
    for (const Case& c : encodes)
        EXPECT_EQ(QuotedPrintableCodec::encode(c.plain), c.encoded) << c.plain.toStdString();
    const Case decodes[] = {
        {"A=3d", "=41=3d"}, {"ab", "a=\r\nb"}, {"a A", "a =41"}, {"ab", "ab  "}, {"=4", "=4"},
        {"a \r\nb", "a \r\nb"}, {"a\r\nb", "a=0D=0Ab"},
    };
    for (const Case& c : decodes)
        EXPECT_EQ(QuotedPrintableCodec::decode(c.encoded), c.plain) << c.encoded.toStdString();
}

TEST(TextEncodingUtilTest, LineBreaksAndBlanks)
{
    EXPECT_EQ(TextEncodingUtil::escapeLineBreaks("a\r\nb\rc\nd\r"), "a\\nb\\nc\\nd");
    EXPECT_EQ(TextEncodingUtil::removeBlankBytes("QU\r\nJD "), QByteArray("QUJD"));
    QByteArray data("x\ry\r");
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(TextEncodingUtil::readEscapingLineBreaks(buffer), QByteArray("x\\ny\\n"));
    EXPECT_EQ(TextEncodingUtil::decodeBase64Text("YW\r\nJj"), QByteArray("abc"));
}

TEST(HtmlTextTest, PlainTextAndEscapes)
{
    EXPECT_EQ(HtmlText::toPlainText(" a<br>b<BR>c&nbsp;d<p>e "), "a\r\nbc de");
    EXPECT_EQ(HtmlText::toPlainText("x<b"), "x");
    EXPECT_TRUE(HtmlText::toPlainText("   ").isNull());
    EXPECT_TRUE(HtmlText::toPlainText(QString()).isNull());
    EXPECT_EQ(HtmlText::toPlainText("M&uuml;ller &amp; S&ouml;hne &#223; &#xE4; &euro;"),
              QString::fromUtf8("Müller & Söhne ß ä €"));
    EXPECT_EQ(HtmlText::toPlainText("&lt;b&gt; &unknown; & ;&#0;"), "<b> &unknown; & ;&#0;");

    const struct {
        const char* text;
        const char* escaped;
    } escapes[] = {
        {"a b&c", "a%20b%26c"},
        // Two digits always: "%9" would merge with a following hex letter.
        {"\t~{A", "%09%7e%7bA"},
        // Codes 123..254 as their UTF-8 bytes; U+00FF and up stay.
        {"é\xc2\xa0ÿ€", "%c3%a9%c2%a0ÿ€"},
        // "#" is escaped, or the browser would drop the rest of the query.
        {"a#b+c", "a%23b%2bc"},
        {"/:?=@!*", "/:?=@!*"},
        {"\"<>%\\^[]`$,", "%22%3c%3e%25%5c%5e%5b%5d%60%24%2c"},
    };
    for (const auto& e : escapes)
        EXPECT_EQ(HtmlText::urlEscape(QString::fromUtf8(e.text)), QString::fromUtf8(e.escaped)) << e.text;
}

TEST(UrlQueryParserTest, ParametersAndSchemes)
{
    const UrlQueryParser p("p?a=1&&b=&c&d= x+y ");
    EXPECT_EQ(p.getBase(), "p");
    EXPECT_EQ(p.getParameter("a"), "1");
    EXPECT_TRUE(p.getParameter("b").isNull());
    EXPECT_TRUE(p.getParameter("c").isNull());
    EXPECT_EQ(p.getParameter("d"), "x y");
    const UrlQueryParser q("page?");
    EXPECT_TRUE(q.getBase().isNull());
    EXPECT_EQ(q.getUrl(), "page?");
    const UrlQueryParser r("p?a=%zz&b=x%41&u=%C3%BC");
    EXPECT_EQ(r.getParameter("a"), "%zz");
    EXPECT_EQ(r.getParameter("b"), "xA");
    EXPECT_EQ(r.getParameter("u"), QString::fromUtf8("ü"));

    EXPECT_TRUE(UrlSchemeCheck::isHttpUrl("https://x"));
    EXPECT_FALSE(UrlSchemeCheck::isHttpUrl("HTTP://x"));
    EXPECT_FALSE(UrlSchemeCheck::isHttpUrl(QString()));
    EXPECT_FALSE(UrlSchemeCheck::hasScheme("mailto:x"));
    EXPECT_TRUE(UrlSchemeCheck::hasScheme("ftp://x"));
}
