#include "SubstringHelper.h"

#include "util/JavaString.h"

QString SubstringHelper::after(bool trim, const QString& prefix, const QString& text)
{
    if (prefix.size() >= text.size())
        return QStringLiteral("");
    const QString rest = text.mid(prefix.size());
    return trim ? JavaString::trimLeading(rest) : rest;
}
