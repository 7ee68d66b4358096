#pragma once

class QDialog;
class QWidget;

/// Marks a modal loop running on the GUI thread for as long as it lives.
/// A window that is asked to close while such a loop runs over it must not
/// go yet: the dialog is a child of the window, and the code that waits in
/// the loop still uses both. `closeDialogsOver` ends those dialogs; the
/// window closes once every marked loop has returned.
class ModalRun {
public:
    ModalRun();
    ~ModalRun();
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;

    /// How many marked modal loops run now (GUI thread).
    static int depth();
    /// Runs the dialog's modal loop, marked.
    static int exec(QDialog& dialog);
    /// Ends the shown modal dialogs that belong to `window` (children of it
    /// or application-modal): a progress dialog is cancelled, any other
    /// dialog rejected. Returns how many it found.
    static int closeDialogsOver(QWidget* window);
};
