#pragma once

#include "viewutils/NameValueTableHost.h"
#include "viewutils/RowElement.h"
#include "viewutils/TableLabelProvider.h"

/// The cell texts of a name/value table (`Entry*` rows such as FieldEntry):
/// the name, and the value; a row whose name has allowed values shows its
/// value only when it is one of them.
template <typename Entry>
class NameValueLabelProvider : public TableLabelProvider {
public:
    explicit NameValueLabelProvider(const NameValueTableHost* table) : m_table(table) {}

    QString getColumnText(const QVariant& element, int column) const override
    {
        const Entry* entry = RowElement::rowOf<Entry>(element, "name/value row");
        if (!entry)
            return QStringLiteral("");
        if (column == 0)
            return entry->getName().isNull() ? QStringLiteral("") : entry->getName();
        if (column != 1 || entry->getValue().isNull())
            return QStringLiteral("");
        const QStringList allowed = m_table->getAllowedValues(entry->getName());
        if (allowed.isEmpty())
            return entry->getValue();
        return allowed.contains(entry->getValue()) ? entry->getValue() : QStringLiteral("");
    }

private:
    const NameValueTableHost* m_table;
};
