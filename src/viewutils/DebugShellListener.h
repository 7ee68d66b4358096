#pragma once

class DebugShell;

/// Watches the debug window's closing: with "Don't show again" ticked the
/// console stops showing lines.
class DebugShellListener {
public:
    explicit DebugShellListener(DebugShell* shell) : m_shell(shell) {}
    void shellClosed() const;

private:
    DebugShell* m_shell;
};
