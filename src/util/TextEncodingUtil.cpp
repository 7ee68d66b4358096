#include "TextEncodingUtil.h"

#include "Base64.h"
#include "KvException.h"
#include "QuotedPrintableCodec.h"

#include <QIODevice>

namespace TextEncodingUtil {

QString encodeQuotedPrintable(const QString& text) { return QuotedPrintableCodec::encode(text); }
QString decodeQuotedPrintable(const QString& text) { return QuotedPrintableCodec::decode(text); }
QByteArray encodeBase64(const QByteArray& bytes) { return Base64::encode(bytes); }
QByteArray decodeBase64(const QByteArray& bytes) { return Base64::decode(bytes); }
QByteArray decodeBase64Text(const QString& text) { return Base64::decode(text.toUtf8()); }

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

QString escapeLineBreaks(const QString& text) { return QString::fromUtf8(escape(text.toUtf8(), false)); }
QByteArray escapeLineBreakBytes(const QByteArray& bytes) { return escape(bytes, false); }

QByteArray readEscapingLineBreaks(QIODevice& in)
{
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
