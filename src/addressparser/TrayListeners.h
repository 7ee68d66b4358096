#pragma once

#include <QSystemTrayIcon>

class MainShell;
class MainWindow;
class QMenu;

// The handlers of the tray icon and its menu, and the shell listener that
// remembers where the shell was. Each keeps its window and forwards to it;
// the selection handlers run under the listener base, so a failure is shown
// and never reaches the event loop.

/// A click on the tray icon: show the window, capture and parse. A double
/// click does nothing of its own.
class TrayIconSelectionListener {
public:
    explicit TrayIconSelectionListener(MainWindow* window) : m_window(window) {}
    void activated(QSystemTrayIcon::ActivationReason reason) const;

private:
    MainWindow* m_window;
};

/// The menu request on the tray icon shows the tray menu. The platform's
/// tray shows a context menu by itself: this hands it the menu.
class TrayMenuDetectListener {
public:
    TrayMenuDetectListener(QSystemTrayIcon* tray, QMenu* menu) : m_tray(tray), m_menu(menu) {}
    void install() const;

private:
    QSystemTrayIcon* m_tray;
    QMenu* m_menu;
};

/// Tray menu "Show": show the window, then capture the clipboard and parse.
class ShowMainWindowAction {
public:
    explicit ShowMainWindowAction(MainWindow* window) : m_window(window) {}
    void run() const;

private:
    MainWindow* m_window;
};

/// Tray menu "Close Window": the shell closes as by its close box.
class CloseWindowMenuAction {
public:
    explicit CloseWindowMenuAction(MainWindow* window) : m_window(window) {}
    void run() const;

private:
    MainWindow* m_window;
};

/// Tray menu "Exit": the event loop ends and the program shuts down.
class ExitTrayMenuAction {
public:
    explicit ExitTrayMenuAction(MainWindow* window) : m_window(window) {}
    void run() const;

private:
    MainWindow* m_window;
};

/// When the shell closes, the window remembers its place and size for the
/// next shell.
class MainWindowBoundsListener {
public:
    explicit MainWindowBoundsListener(MainWindow* window) : m_window(window) {}
    void shellClosed(MainShell& shell) const;
    void operator()(MainShell& shell) const { shellClosed(shell); }

private:
    MainWindow* m_window;
};
