#pragma once

#include <QStringList>

/// A column editor that is either a free text field or a drop-down list.
/// The cell modifier switches it before each edit; in combo mode the value
/// going in and out is the index of the chosen item.
class SwitchableCellEditor {
public:
    void switchToCombo(const QStringList& items)
    {
        m_combo = true;
        m_items = items;
    }
    void switchToText()
    {
        m_combo = false;
        m_items.clear();
    }
    bool isComboMode() const { return m_combo; }
    const QStringList& getItems() const { return m_items; }

private:
    bool m_combo = false;
    QStringList m_items;
};
