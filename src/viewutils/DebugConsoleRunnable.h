#pragma once

class DebugConsole;

/// Empties the debug window's text on the GUI thread; without an open
/// window it does nothing.
class DebugConsoleRunnable {
public:
    explicit DebugConsoleRunnable(DebugConsole* console) : m_console(console) {}
    void run() const;

private:
    DebugConsole* m_console;
};
