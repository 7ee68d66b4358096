#pragma once

#include "viewutils/ComboBoxCellEditor.h"

/// A choice cell editor whose list shows ten items at a time. The extra
/// value given to it is kept for the caller.
class ComboCellEditor : public ComboBoxCellEditor {
public:
    ComboCellEditor(const QStringList& items, const QVariant& extra) : ComboBoxCellEditor(items), m_extra(extra) {}
    QVariant getExtra() const { return m_extra; }

    QWidget* createControl(QWidget* parent) override
    {
        QWidget* control = ComboBoxCellEditor::createControl(parent);
        getCombo()->setMaxVisibleItems(10);
        return control;
    }

private:
    QVariant m_extra;
};
