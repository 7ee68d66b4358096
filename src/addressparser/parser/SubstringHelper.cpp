/*
 * Cuts by length or by dots at the ends, without checking that the text really begins with the
 * prefix.
 */
#include "SubstringHelper.h"

#include "util/JavaString.h"

QString SubstringHelper::after(bool trim, const QString& prefix, const QString& text)
{
    if (prefix.size() >= text.size())
        return QStringLiteral("");
    const QString rest = text.mid(prefix.size());
    return trim ? JavaString::trimLeading(rest) : rest;
}

QString SubstringHelper::stripDotsAtEnds(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == QLatin1Char('.'))
        ++b;
    // The bound b stops this loop when the text is all dots, which gives an empty result.
    while (e > b && text[e - 1] == QLatin1Char('.'))
        --e;
    return text.mid(b, e - b);
}
