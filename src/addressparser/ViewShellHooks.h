#pragma once

/// Joins the dialogs and feedback windows to the shell: the main view's
/// commands, the clipboard-empty dialog and the start-up version check.
class ViewShellHooks {
public:
    ViewShellHooks() = delete;
    /// Fills the shell's places; once, before the main window runs.
    static void install();
};
