#pragma once

#include <QString>

class AddressParser;
class MainWindow;
class PreferenceStore;

/// Joins the hot keys and the active window's capture to the shell.
class HotKeyShellHooks {
public:
    HotKeyShellHooks() = delete;

    /// Fills the shell's hot-key places; once, before the main window runs.
    static void install();

    /// Registers the window for hot keys and starts the stored ones.
    static void initHotKeys(MainWindow& window, PreferenceStore& store);

    /// The selection of the window that was active (GUI thread; waits at
    /// most 10 x "hotkey.ms.changeWindow" ms). When this program owns the
    /// selection itself, it is read directly: the library's request would
    /// have to be answered by this very thread, which is waiting. Null when
    /// nothing came.
    static QString captureActiveWindow(AddressParser& view);
};
