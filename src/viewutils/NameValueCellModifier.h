/*
 * Translates between a row's stored value and what the cell editor works with. getValue also
 * prepares the shared editor: it picks choice or text mode and, for a choice, loads the items, so
 * it must run before the editor is used for a row. modify reverses the translation and then
 * refreshes the table.
 */
#pragma once

#include "viewutils/CellModifier.h"
#include "viewutils/NameValueTableHost.h"
#include "viewutils/RowElement.h"
#include "viewutils/SwitchableCellEditor.h"

/// Edits the value column of a name/value table: a name with allowed values
/// is edited as a choice (index 0 the empty item, then the values in order),
/// any other as text.
template <typename Entry>
class NameValueCellModifier : public CellModifier {
public:
    /// Neither is owned.
    NameValueCellModifier(NameValueTableHost* table, SwitchableCellEditor* editor) : m_table(table), m_editor(editor) {}

    bool canModify(const QVariant&, const QString&) const override { return true; }

    QVariant getValue(const QVariant& element, const QString& property) const override
    {
        const Entry* entry = RowElement::rowOf<Entry>(element, "name/value row");
        const int column = m_table->columnProperties().indexOf(property);
        if (!entry)
            return QStringLiteral("");
        if (column == 0)
            return entry->getName();
        if (column != 1)
            return QStringLiteral("");
        // The allowed values depend on the row's name, so the editor's mode is decided anew for
        // each row.
        const QStringList allowed = m_table->getAllowedValues(entry->getName());
        if (!allowed.isEmpty()) {
            m_editor->comboPart()->setItems(QStringList{QStringLiteral("")} + allowed);
            m_editor->setTextMode(false);
            // Index 0 is the empty item, hence the shift by one: with allowed values "a" and "b",
            // "b" is found at 1 and gives 2. A value not in the list is found at -1 and so gives
            // 0, like null.
            return entry->getValue().isNull() ? 0 : int(allowed.indexOf(entry->getValue())) + 1;
        }
        m_editor->setTextMode(true);
        return entry->getValue().isNull() ? QStringLiteral("") : entry->getValue();
    }

    void modify(const QVariant& element, const QString& property, const QVariant& value) override
    {
        Entry* entry = RowElement::rowOf<Entry>(element, "name/value row");
        // Only the value column is written; the name can be read through getValue but is left
        // alone here.
        if (entry && m_table->columnProperties().indexOf(property) == 1) {
            // An int marks the result of a choice, anything else is taken as text. The list is
            // fetched again, so it must have the same order as when getValue loaded the items.
            if (value.typeId() == QMetaType::Int) {
                const QStringList allowed = m_table->getAllowedValues(entry->getName());
                const int n = value.toInt();
                // The empty item stores null, while an index beyond the list stores an empty
                // string; index 2 takes the allowed value at 1.
                if (n == 0)
                    entry->setValue(QString());
                else if (n >= 1 && n <= allowed.size())
                    entry->setValue(allowed.at(n - 1));
                else
                    entry->setValue(QStringLiteral(""));
            } else {
                entry->setValue(value.toString());
            }
        }
        m_table->refresh();
    }

private:
    NameValueTableHost* m_table;
    SwitchableCellEditor* m_editor;
};
