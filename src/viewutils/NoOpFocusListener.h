#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

/// A focus listener for a control that must carry one but wants no
/// reaction: both focus events pass through untouched.
class NoOpFocusListener : public QObject {
public:
    /// Watches `control` (and is deleted with it); null watches nothing.
    explicit NoOpFocusListener(QWidget* control) : QObject(control)
    {
        if (control != nullptr)
            control->installEventFilter(this);
    }
    void focusGained() {}
    void focusLost() {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            focusGained();
        else if (event->type() == QEvent::FocusOut)
            focusLost();
        return QObject::eventFilter(watched, event);
    }
};
