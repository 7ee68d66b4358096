/*
 * Builds the inherited combo, then gives it the parent's font.
 */
#include "FieldComboCellEditor.h"

#include <QComboBox>

QWidget* FieldComboCellEditor::createControl(QWidget* parent)
{
    QWidget* control = ComboBoxCellEditor::createControl(parent);
    control->setFont(parent->font());
    return control;
}
