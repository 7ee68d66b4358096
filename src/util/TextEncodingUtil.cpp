/*
 * Converts between bytes and text: quoted-printable and Base64 through their codecs, line breaks
 * to a visible escape, blanks removed, and file content decoded with a fallback. The device
 * readers load the whole remaining input into memory before converting it, and they leave the
 * device open.
 */
#include "TextEncodingUtil.h"

#include "Base64.h"
#include "KvException.h"
#include "QuotedPrintableCodec.h"

#include <QIODevice>
#include <QStringDecoder>

namespace TextEncodingUtil {

QString encodeQuotedPrintable(const QString& text) { return QuotedPrintableCodec::encode(text); }
QString decodeQuotedPrintable(const QString& text) { return QuotedPrintableCodec::decode(text); }
QByteArray encodeBase64(const QByteArray& bytes) { return Base64::encode(bytes); }
QByteArray decodeBase64(const QByteArray& bytes) { return Base64::decode(bytes); }
QByteArray decodeBase64Text(const QString& text) { return Base64::decode(text.toUtf8()); }

// CRLF, a lone CR and a lone LF each become one backslash followed by n. A CR as the very last
// byte depends on the flag: it is dropped without keepTrailingCr and escaped with it.
static QByteArray escape(const QByteArray& bytes, bool keepTrailingCr)
{
    QByteArray out;
    out.reserve(bytes.size() + 8);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                out += "\\n";
                ++i;
            } else if (i + 1 < bytes.size() || keepTrailingCr) {
                out += "\\n";
            }
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Working on UTF-8 bytes cannot split a character, as CR and LF never occur inside a multi-byte
// sequence.
QString escapeLineBreaks(const QString& text) { return QString::fromUtf8(escape(text.toUtf8(), false)); }
QByteArray escapeLineBreakBytes(const QByteArray& bytes) { return escape(bytes, false); }

QByteArray readEscapingLineBreaks(QIODevice& in)
{
    // Checked first because readAll on an unreadable device just returns no bytes, which would
    // look like empty input.
    if (!in.isReadable())
        throw IOException(QStringLiteral("Stream not readable: ") + in.errorString());
    return escape(in.readAll(), true);
}

QByteArray removeBlankBytes(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (char c : bytes)
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ')
            out += c;
    return out;
}

QByteArray readWithoutBlanks(QIODevice& in)
{
    if (!in.isReadable())
        throw IOException(QStringLiteral("Stream not readable: ") + in.errorString());
    return removeBlankBytes(in.readAll());
}

} // namespace TextEncodingUtil

namespace TextEncodingUtil {

QString decodeWindows1252(const QByteArray& bytes)
{
    // 0x80..0x9F differ from Latin-1; 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned.
    static const char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        // Bytes outside the table equal their code point; 0x80 takes entry 0, the euro sign.
        out.append(b >= 0x80 && b < 0xA0 ? QChar(kHigh[b - 0x80]) : QChar(b));
    }
    return out;
}

QString decodeFileText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // One invalid sequence switches the whole content, not just that spot: a lone byte E9 fails as
    // UTF-8 and becomes "é" here.
    return decodeWindows1252(bytes);
}

} // namespace TextEncodingUtil
