#pragma once

#include "viewutils/DebugShell.h"
#include "viewutils/ListenerBase.h"

#include <QWidget>

/// The debug window's Close button.
class DebugShellAction : public ListenerBase {
public:
    explicit DebugShellAction(DebugShell* shell) : m_shell(shell) {}

protected:
    void handle(const SelectionEvent&) override
    {
        if (QWidget* window = m_shell->getShell())
            window->close();
    }

private:
    DebugShell* m_shell;
};
