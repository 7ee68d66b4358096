#pragma once

#include "viewutils/DebugShell.h"
#include "viewutils/ListenerBase.h"

/// The debug window's Save button: the text into a ".txt" file; a failure
/// is also reported through UiHelper.
class SaveLogAction : public ListenerBase {
public:
    explicit SaveLogAction(DebugShell* shell) : m_shell(shell) {}
    /// False when nothing was written.
    bool save();

protected:
    void handle(const SelectionEvent&) override { save(); }

private:
    DebugShell* m_shell;
};
