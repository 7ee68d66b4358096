#include "LinkExtractor.h"

#include "util/JavaString.h"
#include "util/Regex.h"

QStringList LinkExtractor::extractLinks(const QString& html)
{
    QStringList links;
    const QString text = JavaString::trim(html);
    if (text.isEmpty())
        return links;
    static const auto pattern = Regex::compileRule(QStringLiteral("<a.*href=\"({url}[^\"]+)"), Regex::IgnoreCase);
    for (const RegexMatch& match : pattern->searchAll(text)) {
        const QString link = JavaString::trim(match.captured(QStringLiteral("url")));
        if (!link.isEmpty())
            links.append(link);
    }
    return links;
}
