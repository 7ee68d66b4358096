#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace testsupport {

/// Plays the user in front of real message boxes: while it lives, every
/// message box that becomes the modal window of the GUI thread has its check
/// box clicked (when asked to) and then the button with the given label
/// pressed. For widget tests only; the boxes must run their own modal loop.
class ModalBoxDriver {
public:
    explicit ModalBoxDriver(const QString& buttonLabel, bool tickCheckBox = false)
        : m_buttonLabel(buttonLabel), m_tick(tickCheckBox)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { drive(); });
        m_timer.start();
    }

    /// The texts of the boxes answered so far, in order.
    const QStringList& texts() const { return m_texts; }
    /// Whether each answered box had a check box.
    const QList<bool>& hadCheckBox() const { return m_hadCheckBox; }

private:
    void drive()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == m_last)
            return;
        m_last = box;
        m_texts << box->text();
        m_hadCheckBox << (box->checkBox() != nullptr);
        if (m_tick && box->checkBox() != nullptr)
            box->checkBox()->click();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == m_buttonLabel) {
                button->click();
                return;
            }
        box->reject(); // no such button: closed as with the window's close box
    }

    QString m_buttonLabel;
    bool m_tick;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
    QStringList m_texts;
    QList<bool> m_hadCheckBox;
};

} // namespace testsupport
