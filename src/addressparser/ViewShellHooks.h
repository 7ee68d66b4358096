#pragma once

/// Joins the dialogs and feedback windows to the shell: the main view's
/// commands, the start-up version check and the file search's choice.
class ViewShellHooks {
public:
    ViewShellHooks() = delete;
    /// Fills the shell's places; once, before the main window runs.
    static void install();
};
