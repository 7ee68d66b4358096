#pragma once

#include <QString>

class DebugConsole;

/// One showText line on the GUI thread: the window (opened or raised) then
/// holds only this stamped line, its end in view.
class DebugInfoListener {
public:
    DebugInfoListener(DebugConsole* console, const QString& text) : m_console(console), m_text(text) {}
    void run() const;

private:
    DebugConsole* m_console;
    QString m_text;
};
