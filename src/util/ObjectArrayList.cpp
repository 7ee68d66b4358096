#include "ObjectArrayList.h"

#include "AssertUtil.h"

#include <QSet>
#include <algorithm>

const QString& ObjectArrayList::nullText()
{
    static const QString text = QStringLiteral("null");
    return text;
}

QStringList ObjectArrayList::uniqueTexts(const QStringList& array)
{
    QStringList result;
    QSet<QString> seen;
    bool nullSeen = false;
    for (const QString& s : array) {
        // Absent and empty are different elements.
        if (s.isNull()) {
            if (!nullSeen)
                result << s;
            nullSeen = true;
            continue;
        }
        if (!seen.contains(s)) {
            seen.insert(s);
            result << s;
        }
    }
    return result;
}

std::optional<QStringList> ObjectArrayList::withoutFirst(const std::optional<QStringList>& array)
{
    if (!array || array->isEmpty())
        return array;
    return array->mid(1);
}

std::optional<QStringList> ObjectArrayList::withoutLast(const std::optional<QStringList>& array)
{
    if (!array || array->isEmpty())
        return array;
    return array->mid(0, array->size() - 1);
}

QStringList ObjectArrayList::append(const QStringList& array, const QString& text)
{
    QStringList result = array;
    result << text;
    return result;
}

QStringList ObjectArrayList::prepend(const QStringList& array, const QString& text)
{
    QStringList result;
    result.reserve(array.size() + 1);
    result << text;
    result.append(array);
    return result;
}

std::optional<QStringList> ObjectArrayList::sortedTexts(const std::optional<QStringList>& array)
{
    if (!array || array->isEmpty())
        return array;
    QStringList sorted = *array;
    // QString's operator< compares UTF-16 units, as the order asks.
    std::stable_sort(sorted.begin(), sorted.end());
    return sorted;
}

QStringList ObjectArrayList::toTexts(const QVariantList& array)
{
    QStringList texts;
    texts.reserve(array.size());
    for (const QVariant& v : array)
        texts << (!v.isValid() || v.isNull() ? nullText() : v.toString());
    return texts;
}

QStringList ObjectArrayList::subArray(const QStringList& array, int start, int end)
{
    AssertUtil::isTrue(start >= 0, QStringLiteral("start < 0"));
    AssertUtil::isTrue(end >= 0, QStringLiteral("end < 0"));
    AssertUtil::isTrue(start <= end, QStringLiteral("start > end"));
    const qsizetype from = qMin<qsizetype>(start, array.size());
    const qsizetype to = qMin<qsizetype>(end, array.size());
    if (from == to)
        return QStringList();
    return array.mid(from, to - from);
}

QStringList ObjectArrayList::subArrayFrom(const QStringList& array, int start)
{
    AssertUtil::isTrue(start >= 0, QStringLiteral("start < 0"));
    AssertUtil::isTrue(start <= array.size(), QStringLiteral("start > end"));
    return array.mid(start);
}
