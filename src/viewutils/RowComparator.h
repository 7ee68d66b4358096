#pragma once

#include <QString>
#include <QVariant>

#include "viewutils/RowElement.h"

/// The row comparison a column sorter multiplies by its direction. Rows are
/// the elements of the table's items (see RowElement).
class RowComparator {
public:
    virtual ~RowComparator() = default;
    /// Negative, zero or positive as `e1` sorts before, with or after `e2`.
    virtual int compareRows(const QVariant& e1, const QVariant& e2) const = 0;

    /// The text order of the table columns: absent texts are equal to each
    /// other and come before every present text; present texts compare by
    /// UTF-16 code units, a prefix first (case matters).
    static int compareTexts(const QString& a, const QString& b);
};

/// Compares rows of type `Row` by the text that `Text` reads from them; an
/// absent row reads as an absent text, a row of another type raises
/// ClassCastException.
template <typename Row, QString (*Text)(const Row&)>
class RowTextComparator : public RowComparator {
public:
    int compareRows(const QVariant& e1, const QVariant& e2) const override
    {
        return compareTexts(textOf(e1), textOf(e2));
    }

private:
    static QString textOf(const QVariant& element)
    {
        const Row* row = RowElement::rowOf<Row>(element, "table row");
        return row ? Text(*row) : QString();
    }
};

namespace RowTexts {
template <typename Row>
QString name(const Row& row)
{
    return row.getName();
}
template <typename Row>
QString value(const Row& row)
{
    return row.getValue();
}
} // namespace RowTexts
