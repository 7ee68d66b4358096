#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QComboBox;

/// Lets the key combo of the hot-key page follow Space or F1..F12 (on press
/// and on release): the item of that name is selected. Every other key is left to the combo
/// (letters and digits already select by the combo's own keyboard search).
class HotKeyKeyListener : public QObject {
    Q_OBJECT
public:
    /// Installs itself on the combo (and its line edit when editable) and is
    /// owned by it.
    explicit HotKeyKeyListener(QComboBox* combo);

    /// The virtual-key code the native library takes for a Qt key, or none
    /// for a key the key table does not hold.
    static std::optional<int> virtualKeyOf(int qtKey);
    /// The key name the listener selects for a Qt key: "Space" and "F1" to
    /// "F12"; a null QString for every other key.
    static QString keyNameOf(int qtKey);

    /// Selects the item of that name; an editable combo without it is
    /// cleared, a read-only one keeps its selection.
    static void selectByName(QComboBox* combo, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:

    QComboBox* m_combo;
};
