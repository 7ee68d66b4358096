/*
 * Collects the labels in one pass and sorts them at the end, so the typed order is not kept.
 */
#include "IdentifierLines.h"

#include "util/JavaString.h"

#include <QRegularExpression>
#include <algorithm>

QStringList IdentifierLines::parse(const QString& text)
{
    QStringList result;
    if (text.isNull())
        return result;
    // CR LF yields an extra empty piece, dropped below: "b\r\na\nb" splits into b, "", a, b and
    // ends as a, b.
    for (const QString& piece : text.split(QRegularExpression(QStringLiteral("[\\r\\n]")))) {
        const QString line = JavaString::trim(piece);
        if (!line.isEmpty() && !result.contains(line))
            result.append(line);
    }
    // Comparing UTF-16 units, as a plain ordinal sort does.
    std::sort(result.begin(), result.end(), [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    return result;
}
