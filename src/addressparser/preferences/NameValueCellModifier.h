#pragma once

#include "viewutils/CellModifier.h"

class NameValueTable;

/// Edits the value column of a NameValueTable: a drop-down of an empty
/// choice and the pick-list values when the row's name has a pick list,
/// free text otherwise. The name column is never edited.
class NameValueCellModifier : public CellModifier {
public:
    explicit NameValueCellModifier(NameValueTable* table) : m_table(table) {}

    bool canModify(const QVariant& element, const QString& property) override;
    QVariant getValue(const QVariant& element, const QString& property) override;
    void modify(const QVariant& element, const QString& property, const QVariant& value) override;

private:
    bool isValueColumn(const QString& property) const;
    NameValueTable* m_table;
};
