#include "MainShell.h"

#include "viewutils/ListenerBase.h"
#include "viewutils/ModalRun.h"

#include <QCloseEvent>
#include <QTimer>

MainShell::MainShell(QWidget* parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, true);
}

int MainShell::addCloseListener(CloseListener listener)
{
    const int id = m_nextId++;
    m_listeners.append({id, std::move(listener)});
    return id;
}

void MainShell::removeCloseListener(int id)
{
    for (int i = 0; i < m_listeners.size(); ++i) {
        if (m_listeners.at(i).first == id) {
            m_listeners.removeAt(i);
            return;
        }
    }
}

void MainShell::closeEvent(QCloseEvent* event)
{
    // A dialog's modal loop over this shell (the clipboard-empty notice, a
    // parse's progress, a message box) still uses the shell and its view:
    // end those dialogs first and close once every such loop has returned.
    if (ModalRun::depth() > 0) {
        ModalRun::closeDialogsOver(this);
        hide();
        event->ignore();
        if (!m_closeRetry) {
            m_closeRetry = true;
            QTimer::singleShot(kCloseRetryMs, this, [this]() {
                m_closeRetry = false;
                if (!isVisible()) // shown again meanwhile: the close is off
                    close();
            });
        }
        return;
    }
    // A listener may remove itself; run over a copy.
    const auto listeners = m_listeners;
    for (const auto& entry : listeners)
        ListenerBase::guard([&]() { entry.second(*this); });
    event->accept();
}
