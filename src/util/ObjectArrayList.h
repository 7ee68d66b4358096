#pragma once

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <optional>

/// Static operations on text arrays and lists. An absent array is an empty
/// std::optional where the operation tells absent from empty.
class ObjectArrayList {
public:
    ObjectArrayList() = delete;

    /// What toTexts writes for an absent element.
    static const QString& nullText();

    /// The list, or a new empty list when absent.
    template <typename T>
    static QList<T> ensureList(const std::optional<QList<T>>& list)
    {
        if (list)
            return *list;
        QList<T> fresh;
        fresh.reserve(10);
        return fresh;
    }
    /// Copies the array into a fresh list (same order); no array means an empty list.
    template <typename T>
    static QList<T> toList(const std::optional<QList<T>>& array)
    {
        QList<T> list;
        list.reserve(qMax<qsizetype>(10, array ? array->size() : 0));
        if (array)
            list.append(*array);
        return list;
    }
    /// Every element set to the value.
    template <typename T>
    static void fill(QList<T>& array, const T& value)
    {
        for (T& element : array)
            element = value;
    }

    /// Each distinct text once, at the place of its first occurrence.
    static QStringList uniqueTexts(const QStringList& array);
    /// Absent: absent; empty: the same; otherwise without the first element.
    static std::optional<QStringList> withoutFirst(const std::optional<QStringList>& array);
    /// Absent: absent; empty: the same; otherwise without the last element.
    static std::optional<QStringList> withoutLast(const std::optional<QStringList>& array);
    static QStringList append(const QStringList& array, const QString& text);
    static QStringList prepend(const QStringList& array, const QString& text);
    /// Ascending by UTF-16 units, stable; absent or empty as it is.
    static std::optional<QStringList> sortedTexts(const std::optional<QStringList>& array);
    /// The text form of each element; an absent element gives nullText().
    static QStringList toTexts(const QVariantList& array);
    /// Elements [start, end) with both indexes clipped to the length. Negative
    /// indexes or start > end fail with "Assertion failed: start < 0" etc.
    static QStringList subArray(const QStringList& array, int start, int end);
    /// Elements from start; start beyond the length fails with "start > end".
    static QStringList subArrayFrom(const QStringList& array, int start);
};
