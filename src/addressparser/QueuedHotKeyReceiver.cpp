#include "QueuedHotKeyReceiver.h"

#include "AddressParser.h"
#include "MainShell.h"
#include "MainWindow.h"

#include "viewutils/GuiThread.h"

QueuedHotKeyReceiver::QueuedHotKeyReceiver(MainWindow* window) : m_window(window) {}

void QueuedHotKeyReceiver::onCapturedText(const QString& application, const QString& text)
{
    MainWindow* window = m_window.data();
    if (!window)
        return;
    // Dropped by the event loop when the window is deleted before it runs.
    GuiThread::asyncExec([window, application, text]() { window->onCapturedText(application, text); }, window);
}
