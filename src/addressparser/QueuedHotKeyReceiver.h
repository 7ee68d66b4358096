#pragma once

#include "HotKeyReceiver.h"

#include <QPointer>

class MainWindow;

/// Stands between the native library's thread and the main window: the
/// press is passed to the window on the GUI thread through the event loop,
/// and the library's thread returns at once. A library thread that waited
/// for the GUI could not be stopped by a GUI thread that waits for it
/// (stopping the hot keys would stall and the restart be refused).
class QueuedHotKeyReceiver : public HotKeyReceiver {
public:
    explicit QueuedHotKeyReceiver(MainWindow* window);
    /// Any thread; a press after the window is gone is dropped.
    void onCapturedText(const QString& application, const QString& text) override;

private:
    QPointer<MainWindow> m_window;
};
