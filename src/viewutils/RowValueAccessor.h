#pragma once

#include <QString>
#include <QVariant>

/// Reads and writes the one value of a table row that drag and drop moves
/// between rows. An absent row gives an absent value and is left alone by
/// the setters; a row of another type raises ClassCastException.
class RowValueAccessor {
public:
    virtual ~RowValueAccessor() = default;
    virtual QString getValue(const QVariant& row) const = 0;
    virtual void setValue(const QVariant& row, const QString& value) const = 0;
    virtual void clearValue(const QVariant& row) const = 0;
};
