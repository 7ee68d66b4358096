#pragma once

#include <QObject>

class QComboBox;

/// Lets the modifier combo of the hot-key page follow the Ctrl key: pressing
/// or releasing it selects "STRG". Other keys are left to the combo.
class ModifierKeyListener : public QObject {
    Q_OBJECT
public:
    /// Installs itself on the combo (and its line edit when editable) and is
    /// owned by it.
    explicit ModifierKeyListener(QComboBox* combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* m_combo;
};
