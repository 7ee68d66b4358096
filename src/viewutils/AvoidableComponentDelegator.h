#pragma once

#include <QCheckBox>
#include <QPointer>

class QWidget;

/// The "dont show again" box of a message and the state it last had, which
/// stays readable after the dialog's widgets are gone.
class AvoidableComponentDelegator {
public:
    /// Makes the box in `parent`, unticked (the remembered state is reset).
    QCheckBox* createControl(QWidget* parent);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    QCheckBox* getButton() const { return m_button.data(); }

private:
    QPointer<QCheckBox> m_button;
    bool m_selected = false;
};

/// The box's selection listener: copies the box's state into the delegator
/// at every change. A child of the box.
class DontShowAgainListener : public QObject {
public:
    DontShowAgainListener(AvoidableComponentDelegator* delegator, QCheckBox* box);

private:
    void selectionChanged();

    AvoidableComponentDelegator* m_delegator;
    QPointer<QCheckBox> m_box;
};
