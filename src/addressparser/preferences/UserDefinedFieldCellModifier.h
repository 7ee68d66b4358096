#pragma once

#include "viewutils/CellModifier.h"

class SwitchableCellEditor;
class UserDefinedField;
class UserDefinedFieldTable;

/// Reads and checks the edits of the user-defined field table: flags,
/// a unique non-empty name, a non-empty pattern, and the default value as
/// text or as a pick-list choice.
class UserDefinedFieldCellModifier : public CellModifier {
public:
    UserDefinedFieldCellModifier(SwitchableCellEditor* editor, UserDefinedFieldTable* table)
        : m_editor(editor), m_table(table)
    {
    }

    void modify(const QVariant& element, const QString& property, const QVariant& value) override;
    QVariant getValue(const QVariant& element, const QString& property) const override;
    bool canModify(const QVariant&, const QString&) const override { return true; }
    /// True when no other definition is called name, ignoring case; else
    /// the page shows "Please enter a uniq name.".
    bool isUniqueName(const UserDefinedField* field, const QString& name);
    /// Stores an accepted value; false (with the page's error set) when the
    /// value is refused.
    bool applyValue(const QVariant& value, const QString& property, const QVariant& element);

private:
    int columnOf(const QString& property) const;

    SwitchableCellEditor* m_editor;
    UserDefinedFieldTable* m_table;
};
