#include "LinkExtractor.h"

#include "util/JavaString.h"

namespace {

bool isTagBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

// Reads the attributes of one tag from `pos` (just after the tag's name) up
// to its closing '>'; the href value goes to `href`. Returns the position
// after the tag. Every character is looked at once: quoted values are
// skipped whole, so a '>' inside quotes does not end the tag.
qsizetype readAttributes(const QString& text, qsizetype pos, QString& href)
{
    const qsizetype n = text.size();
    while (pos < n) {
        const QChar c = text.at(pos);
        if (c == u'>')
            return pos + 1;
        if (!isNameChar(c)) {
            ++pos;
            continue;
        }
        const qsizetype nameStart = pos;
        while (pos < n && isNameChar(text.at(pos)))
            ++pos;
        const bool isHref = pos - nameStart == 4
                            && QStringView(text).mid(nameStart, 4).compare(u"href", Qt::CaseInsensitive) == 0;
        while (pos < n && isTagBlank(text.at(pos)))
            ++pos;
        if (pos >= n || text.at(pos) != u'=')
            continue;
        ++pos;
        while (pos < n && isTagBlank(text.at(pos)))
            ++pos;
        if (pos >= n)
            break;
        const QChar quote = text.at(pos);
        qsizetype valueStart = pos;
        qsizetype valueEnd = pos;
        if (quote == u'"' || quote == u'\'') {
            valueStart = pos + 1;
            valueEnd = text.indexOf(quote, valueStart);
            if (valueEnd < 0)
                valueEnd = n;
            pos = qMin(n, valueEnd + 1);
        } else {
            while (valueEnd < n && !isTagBlank(text.at(valueEnd)) && text.at(valueEnd) != u'>')
                ++valueEnd;
            pos = valueEnd;
        }
        if (isHref && href.isNull())
            href = text.mid(valueStart, valueEnd - valueStart);
    }
    return n;
}

} // namespace

QStringList LinkExtractor::extractLinks(const QString& html)
{
    QStringList links;
    const QString text = JavaString::trim(html);
    if (text.isEmpty())
        return links;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        const qsizetype open = text.indexOf(u'<', pos);
        if (open < 0 || open + 2 > n)
            break;
        pos = open + 1;
        // Only anchors: "<a" followed by a blank or the tag's end.
        if ((text.at(pos) != u'a' && text.at(pos) != u'A') || (pos + 1 < n && !isTagBlank(text.at(pos + 1)) && text.at(pos + 1) != u'>'))
            continue;
        QString href;
        pos = readAttributes(text, pos + 1, href);
        const QString link = JavaString::trim(href);
        if (!link.isEmpty())
            links.append(link);
    }
    return links;
}
