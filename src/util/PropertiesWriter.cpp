#include "PropertiesWriter.h"

#include <QLocale>
#include <QTimeZone>

QString PropertiesWriter::escape(const QString& text, bool isKey)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u' ':
            if (i == 0 || isKey)
                out += QLatin1Char('\\');
            out += QLatin1Char(' ');
            break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        case u'=': case u':': case u'#': case u'!':
            out += QLatin1Char('\\');
            out += QChar(c);
            break;
        default:
            if (c < 0x20 || c > 0x7E) {
                out += QLatin1String("\\u");
                out += QLatin1Char(hex[(c >> 12) & 0xF]);
                out += QLatin1Char(hex[(c >> 8) & 0xF]);
                out += QLatin1Char(hex[(c >> 4) & 0xF]);
                out += QLatin1Char(hex[c & 0xF]);
            } else {
                out += QChar(c);
            }
        }
    }
    return out;
}

// A comment keeps its characters; line breaks start a new comment line and
// what ISO-8859-1 cannot hold (or cannot be read back) becomes an escape.
static QString commentText(const QString& header)
{
    QString out;
    for (qsizetype i = 0; i < header.size(); ++i) {
        const char16_t c = header[i].unicode();
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < header.size() && header[i + 1] == QLatin1Char('\n'))
                ++i;
            out += QLatin1String("\r\n#");
        } else if (c > 0x7E) {
            out += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("\\U"), QLatin1String("\\u"));
        } else {
            out += QChar(c);
        }
    }
    return out;
}

QString PropertiesWriter::dateLine(const QDateTime& when)
{
    const QLocale c = QLocale::c();
    return c.toString(when, QStringLiteral("ddd MMM dd HH:mm:ss ")) + when.timeZoneAbbreviation()
        + c.toString(when, QStringLiteral(" yyyy"));
}

QByteArray PropertiesWriter::write(const QHash<QString, QString>& values, const QString& header, const QDateTime& when)
{
    QString text;
    if (!header.isNull())
        text += QLatin1Char('#') + commentText(header) + QLatin1String("\r\n");
    text += QLatin1Char('#') + dateLine(when) + QLatin1String("\r\n");
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        text += escape(it.key(), true) + QLatin1Char('=') + escape(it.value(), false) + QLatin1String("\r\n");
    return text.toLatin1();
}
