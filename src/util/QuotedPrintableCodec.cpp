#include "QuotedPrintableCodec.h"

namespace {
const char kHex[] = "0123456789ABCDEF";

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}
} // namespace

void QuotedPrintableCodec::appendEscaped(int byte, QString& out)
{
    out += QLatin1Char('=');
    out += QLatin1Char(kHex[(byte >> 4) & 0xF]);
    out += QLatin1Char(kHex[byte & 0xF]);
}

QString QuotedPrintableCodec::encode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text)
        bytes.append(c.unicode() <= 0xFF ? char(c.unicode()) : '?');
    QString out;
    QString line;
    QByteArray held;
    auto flushHeldEscaped = [&] {
        for (char h : held)
            appendEscaped(uchar(h), line);
        held.clear();
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        if (b == 0x0D && i + 1 < bytes.size() && bytes[i + 1] == 0x0A) {
            // The pair itself is kept as escapes: dropping it joined the
            // two lines of a multi-line value into one.
            flushHeldEscaped();
            line += QLatin1String("=0D=0A");
            out += line;
            line.clear();
            ++i;
        } else if (b == 0x20 || b == 0x09) {
            held.append(char(b));
        } else {
            for (char h : held)
                line += QLatin1Char(h);
            held.clear();
            if (b >= 0x21 && b <= 0x7E && b != 0x3D)
                line += QLatin1Char(char(b));
            else
                appendEscaped(b, line);
        }
    }
    if (!line.isEmpty() || !held.isEmpty()) {
        flushHeldEscaped();
        out += line;
    }
    return out;
}

QString QuotedPrintableCodec::decode(const QString& text)
{
    QString out;
    QString held;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('=') && i + 2 < text.size()) {
            out += held;
            held.clear();
            const QChar a = text[i + 1], b = text[i + 2];
            if (a == QLatin1Char('\r') && b == QLatin1Char('\n')) {
                // soft line break
            } else if (hexValue(a) >= 0 && hexValue(b) >= 0) {
                out += QChar(char16_t(hexValue(a) * 16 + hexValue(b)));
            } else {
                out += c;
                out += a;
                out += b;
            }
            i += 2;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            held += c;
        } else {
            out += held;
            held.clear();
            out += c;
        }
    }
    return out;
}
