/*
 * Turns HTML into plain lines by successive passes over one working string: unescape, cut at the
 * body, strip tags, then trim line by line.
 */
#include "HtmlToText.h"

#include "util/JavaString.h"

#include <QStringList>

QString HtmlToText::convert(const QString& html)
{
    if (html.isEmpty())
        return QStringLiteral("");
    QString s = html;
    // Unescaping comes before the stripping, so an escaped tag such as "&lt;br&gt;" becomes "<br>"
    // and is removed like a real one.
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));

    static const QString body = QStringLiteral("<BODY>");
    const qsizetype bodyAt = s.indexOf(body);
    if (bodyAt >= 0)
        s = s.mid(bodyAt + body.size());

    QString buffer;
    buffer.reserve(s.size());
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = s.indexOf(QLatin1Char('<'), pos);
        if (open < 0)
            break;
        buffer += QStringView(s).mid(pos, open - pos);
        const qsizetype close = s.indexOf(QLatin1Char('>'), open);
        if (close < 0) {
            // An unclosed "<" ends the stripping; the rest is dropped as an
            // unfinished tag.
            pos = s.size();
            break;
        }
        pos = close + 1;
    }
    buffer += QStringView(s).mid(pos);

    const QString text = JavaString::trim(buffer);
    QString result;
    // Blank lines vanish here and each kept line gets its own gap: "A\n\n\n B" becomes
    // "A\n\nB\n\n".
    for (const QString& piece : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString line = JavaString::trim(piece);
        if (!line.isEmpty())
            result += line + QStringLiteral("\n\n");
    }
    // With no line kept, result is still a null string; callers get an empty, non-null one
    // instead.
    return result.isNull() ? QStringLiteral("") : result;
}
