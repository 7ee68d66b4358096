#pragma once

#include <QStringList>

class QComboBox;
class QWidget;

/// The items and key listeners of the two hot-key combos (modifier and key).
class HotKeyComboSupport {
public:
    HotKeyComboSupport() = delete;

    /// The names in table order (fresh lists).
    static QStringList getModifierNames();
    static QStringList getKeyNames();

    /// Attach a ModifierKeyListener / HotKeyKeyListener to a combo box. Any
    /// other widget, or none, throws IllegalArgumentException
    /// "only Combo or CCombo allowed".
    static void attachModifierListener(QWidget* control);
    static void attachKeyListener(QWidget* control);

    /// Read-only combos holding the names, with their listener; the key combo
    /// shows ten items at a time.
    static QComboBox* createModifierCombo(QWidget* parent);
    static QComboBox* createKeyCombo(QWidget* parent);
};
