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

    /// Grabs the text selected in the previously active window. Runs on the
    /// GUI thread and gives up after ten times "hotkey.ms.changeWindow" ms.
    /// If we own the selection ourselves we read it straight away, since the
    /// native request would need this blocked thread to answer it. Null if
    /// nothing arrived.
    static QString captureActiveWindow(AddressParser& view);
};
