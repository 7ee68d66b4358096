#pragma once

#include "StringPair.h"

#include <QList>
#include <QString>
#include <QStringList>

/// Texts of two-text items (StringPair) as lists or one joined text.
class ArrayStringUtil {
public:
    /// Each item's first text, in order (absent texts stay absent).
    static QStringList firstTexts(const QList<StringPair>& items);
    /// Each item's second text, in order.
    static QStringList secondTexts(const QList<StringPair>& items);
    /// First texts glued together, absent ones skipped; a null separator
    /// glues them directly. No items give "".
    static QString joinFirstTexts(const QList<StringPair>& items, const QString& separator = QString());
};
