#pragma once

#include <QPointer>
#include <QWidget>

class SlideyPopup;

/// Closes a notice's window for good (GUI thread).
class SlideyRunnable {
public:
    SlideyRunnable(QWidget* shell, SlideyPopup* popup) : m_shell(shell), m_popup(popup) {}
    void run() const
    {
        if (m_shell)
            m_shell->close();
    }

private:
    QPointer<QWidget> m_shell;
    SlideyPopup* m_popup;
};
