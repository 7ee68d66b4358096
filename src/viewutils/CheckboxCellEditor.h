#pragma once

#include "viewutils/CellEditor.h"

/// Edits a flag cell with one click: the edit flips the flag and ends at
/// once, so the table applies the inverted value.
class CheckboxCellEditor : public CellEditor {
public:
    QWidget* createControl(QWidget* parent) override;
    QVariant doGetValue() const override { return m_value; }
    void doSetValue(const QVariant& value) override { m_value = value.toBool(); }
    /// The last step of opening the edit: flip and apply.
    void doSetFocus() override;

private:
    bool m_value = false;
};
