#pragma once

#include "viewutils/DebugShell.h"
#include "viewutils/ListenerBase.h"

/// The debug window's Clear button.
class ClearLogAction : public ListenerBase {
public:
    explicit ClearLogAction(DebugShell* shell) : m_shell(shell) {}

protected:
    void handle(const SelectionEvent&) override { m_shell->clear(); }

private:
    DebugShell* m_shell;
};
