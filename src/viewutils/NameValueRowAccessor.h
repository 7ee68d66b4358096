#pragma once

#include "viewutils/RowElement.h"
#include "viewutils/RowValueAccessor.h"

/// The value of name/value rows (`Entry*` in the item data, an entry with
/// getValue/setValue such as FieldEntry); the name is never touched. Kept
/// generic so the UI components need not know the record types.
template <typename Entry>
class NameValueRowAccessor : public RowValueAccessor {
public:
    QString getValue(const QVariant& row) const override
    {
        Entry* entry = RowElement::rowOf<Entry>(row, "name/value row");
        return entry ? entry->getValue() : QString();
    }
    void setValue(const QVariant& row, const QString& value) const override
    {
        if (Entry* entry = RowElement::rowOf<Entry>(row, "name/value row"))
            entry->setValue(value);
    }
    void clearValue(const QVariant& row) const override
    {
        if (Entry* entry = RowElement::rowOf<Entry>(row, "name/value row"))
            entry->setValue(QString());
    }
};
