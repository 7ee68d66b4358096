#pragma once

#include <QString>

class DebugConsole;

/// One appendLine line on the GUI thread: the stamped line and a line break
/// go after what the window (opened or raised) holds, its end in view.
class DebugInfoListener2 {
public:
    DebugInfoListener2(DebugConsole* console, const QString& text) : m_console(console), m_text(text) {}
    void run() const;

private:
    DebugConsole* m_console;
    QString m_text;
};
