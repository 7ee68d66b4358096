/*
 * Takes a URL apart at its first "?" and keeps the parameters in a hash for lookup by name. Only
 * values are percent-decoded; names stay as written. The two scheme checks are independent of the
 * parser and look only at the start of a text.
 */
#include "UrlQueryParser.h"

#include "JavaString.h"
#include "StringUtil.h"

#include <QRegularExpression>

namespace {
// "+" is a blank, "%" and two hex digits one byte, bytes read as UTF-8;
// false for a malformed escape.
bool urlDecode(const QString& text, QString& out)
{
    // Bytes are collected first and decoded together, since one character may span several
    // escapes: "%C3%A9" is a single "é".
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('+')) {
            bytes += ' ';
        } else if (c == QLatin1Char('%')) {
            bool ok = false;
            const QString hex = text.mid(i + 1, 2);
            // toInt would accept a sign, so "%+5" has to be refused here; the size check catches
            // an escape cut off by the end of the text.
            const int v = hex.size() == 2 && !hex.contains(QLatin1Char('-')) && !hex.contains(QLatin1Char('+'))
                ? hex.toInt(&ok, 16) : 0;
            if (!ok)
                return false;
            bytes += char(v);
            i += 2;
        } else {
            bytes += QString(c).toUtf8();
        }
    }
    out = QString::fromUtf8(bytes);
    return true;
}
} // namespace

UrlQueryParser::UrlQueryParser(const QString& url)
{
    if (url.isNull())
        return;
    const QString trimmed = JavaString::trim(url);
    if (trimmed.isEmpty())
        return;
    m_url = trimmed;
    const qsizetype q = trimmed.indexOf(QLatin1Char('?'));
    // Without a query, or with a "?" as the last character, the base stays null and only the URL
    // is set.
    if (q < 0 || q == trimmed.size() - 1)
        return;
    m_base = trimmed.left(q);
    for (const QString& rawPiece : trimmed.mid(q + 1).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const QString piece = JavaString::trim(rawPiece);
        const qsizetype eq = piece.indexOf(QLatin1Char('='));
        if (piece.isEmpty() || eq < 0)
            continue;
        const QString name = piece.left(eq);
        const QString rest = JavaString::trim(piece.mid(eq + 1));
        QString value = QString(QLatin1String(""));
        // urlDecode writes its result only on success. A malformed value such as "50%" is kept
        // undecoded.
        if (!rest.isEmpty() && !urlDecode(rest, value))
            value = rest;
        // A repeated name replaces the earlier value, so the last one counts.
        m_parameters.insert(name, value);
    }
}

QString UrlQueryParser::getParameter(const QString& name) const
{
    auto it = m_parameters.constFind(name);
    if (it == m_parameters.constEnd())
        return QString();
    return StringUtil::trimToNull(*it);
}

bool UrlSchemeCheck::isHttpUrl(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^http[s]?://"));
    return !text.isEmpty() && re.match(text).hasMatch();
}

bool UrlSchemeCheck::hasScheme(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^[^:]*://"));
    return !text.isEmpty() && re.match(text).hasMatch();
}
