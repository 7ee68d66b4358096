#include "HtmlText.h"

#include "JavaString.h"

#include <QHash>

namespace {
const QHash<QString, char16_t>& namedEntities()
{
    static const QHash<QString, char16_t> table = [] {
        QHash<QString, char16_t> t;
        // The Latin-1 block in order of code (U+00A1 .. U+00FF).
        static const char* const latin1[] = {
            "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect", "uml", "copy", "ordf", "laquo", "not",
            "shy", "reg", "macr", "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para", "middot", "cedil",
            "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc", "Atilde",
            "Auml", "Aring", "AElig", "Ccedil", "Egrave", "Eacute", "Ecirc", "Euml", "Igrave", "Iacute", "Icirc",
            "Iuml", "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "times", "Oslash", "Ugrave",
            "Uacute", "Ucirc", "Uuml", "Yacute", "THORN", "szlig", "agrave", "aacute", "acirc", "atilde", "auml",
            "aring", "aelig", "ccedil", "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc", "iuml",
            "eth", "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "divide", "oslash", "ugrave", "uacute",
            "ucirc", "uuml", "yacute", "thorn", "yuml"};
        for (int i = 0; i < int(sizeof latin1 / sizeof *latin1); ++i)
            t.insert(QLatin1String(latin1[i]), char16_t(0xA1 + i));
        const struct { const char* name; char16_t code; } others[] = {
            {"quot", 0x22}, {"amp", 0x26}, {"apos", 0x27}, {"lt", 0x3C}, {"gt", 0x3E}, {"nbsp", 0x20},
            {"OElig", 0x152}, {"oelig", 0x153}, {"Scaron", 0x160}, {"scaron", 0x161}, {"Yuml", 0x178},
            {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"sbquo", 0x201A},
            {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E}, {"bull", 0x2022}, {"hellip", 0x2026},
            {"euro", 0x20AC}, {"trade", 0x2122}, {"dagger", 0x2020}, {"lsaquo", 0x2039}, {"rsaquo", 0x203A},
        };
        for (const auto& o : others)
            t.insert(QLatin1String(o.name), o.code);
        return t;
    }();
    return table;
}
} // namespace

QString HtmlText::decodeEntity(const QString& name)
{
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
        const QString digits = name.mid(hex ? 2 : 1);
        if (digits.isEmpty() || digits.size() > 8)
            return QString();
        for (QChar c : digits)
            if (!(hex ? c.isDigit() || QStringLiteral("abcdefABCDEF").contains(c) : (c >= u'0' && c <= u'9')))
                return QString();
        const uint code = digits.toUInt(&ok, hex ? 16 : 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return QString();
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    auto it = namedEntities().constFind(name);
    return it == namedEntities().constEnd() ? QString() : QString(QChar(*it));
}

QString HtmlText::toPlainText(const QString& html)
{
    if (html.isNull())
        return QString();
    const QString text = JavaString::trim(html);
    if (text.isEmpty())
        return QString();
    QString out;
    QString tag;
    bool inTag = false;
    for (QChar c : text) {
        if (inTag) {
            if (c == QLatin1Char('>')) {
                if (tag == QLatin1String("br"))
                    out += QLatin1String("\r\n");
                tag.clear();
                inTag = false;
            } else {
                tag += c;
            }
        } else if (c == QLatin1Char('<')) {
            inTag = true;
        } else {
            out += c;
        }
    }
    // Character references: German pages write their umlauts this way.
    QString result;
    result.reserve(out.size());
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] == QLatin1Char('&')) {
            const qsizetype end = out.indexOf(QLatin1Char(';'), i + 1);
            if (end > i + 1 && end - i <= 12) {
                const QString decoded = decodeEntity(out.mid(i + 1, end - i - 1));
                if (!decoded.isNull()) {
                    result += decoded;
                    i = end;
                    continue;
                }
            }
        }
        result += out[i];
    }
    return result;
}

bool HtmlText::needsUrlEscape(QChar c)
{
    const char16_t u = c.unicode();
    if (u <= 0x20 || (u >= 0x7B && u <= 0xFE))
        return true;
    // "#" too: left as it is, a browser would cut the query there.
    return QStringLiteral("\"<>%\\^[]`+$,&#").contains(c);
}

QString HtmlText::urlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!needsUrlEscape(c)) {
            out += c;
            continue;
        }
        // Services read the query as UTF-8: "é" goes out as its two bytes.
        const QByteArray bytes = QString(c).toUtf8();
        for (const char byte : bytes)
            out += QLatin1Char('%') + QStringLiteral("%1").arg(int(static_cast<unsigned char>(byte)), 2, 16, QLatin1Char('0'));
    }
    return out;
}
