#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;

/// Completes a web address when its text field loses the focus: a text
/// without "http://" or "https://" in front gets "http://".
class TextControlLinkListener : public QObject {
public:
    /// Watches `control` (and is deleted with it). A null control is kept:
    /// the completion then fails its assertion.
    explicit TextControlLinkListener(QLineEdit* control);

    /// The completion itself; raises IllegalStateException without a control.
    void focusLost();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLineEdit> m_control;
};
