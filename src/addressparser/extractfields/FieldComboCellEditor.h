#pragma once

#include "viewutils/ComboBoxCellEditor.h"

class ExtractFieldsInputDialog;

/// The extraction-field cell of the mapping table: a read-only combo with
/// "" (no field) and the 23 field labels, in the table's font; the value
/// is the chosen position.
class FieldComboCellEditor : public ComboBoxCellEditor {
public:
    FieldComboCellEditor(ExtractFieldsInputDialog* editor, const QStringList& items)
        : ComboBoxCellEditor(items), m_editor(editor)
    {
    }
    ExtractFieldsInputDialog* getMappingEditor() const { return m_editor; }
    QWidget* createControl(QWidget* parent) override;

private:
    ExtractFieldsInputDialog* m_editor;
};
