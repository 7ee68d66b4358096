#pragma once

#include "viewutils/CellEditor.h"

#include <QComboBox>
#include <QStringList>

/// Edits a cell as a choice from a fixed list; the value is the index of
/// the chosen item (an int).
class ComboBoxCellEditor : public CellEditor {
public:
    explicit ComboBoxCellEditor(QStringList items = {}) : m_items(std::move(items)) {}

    void setItems(const QStringList& items);
    QStringList getItems() const { return m_items; }
    QComboBox* getCombo() const { return m_combo.data(); }

    QWidget* createControl(QWidget* parent) override;
    QVariant doGetValue() const override;
    void doSetValue(const QVariant& value) override;
    void doSetFocus() override;

private:
    QStringList m_items;
    QPointer<QComboBox> m_combo;
};
