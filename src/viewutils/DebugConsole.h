#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>

class DebugShell;

/// Lets any thread put a time-stamped line into the debug window, which
/// opens on the first line shown. Off until setEnabled(true). Lines are
/// posted to the GUI thread in the order they are given; nothing waits.
class DebugConsole : public QObject {
public:
    DebugConsole();
    ~DebugConsole() override;

    void setEnabled(bool enabled) { m_enabled.store(enabled); }
    bool isEnabled() const { return m_enabled.load(); }
    /// Replaces the window's text with one stamped line.
    void showText(const QString& text);
    /// Adds one stamped line.
    void appendLine(const QString& text);
    /// Empties the window's text, if there is a window.
    void clear();
    /// GUI thread: raises the window or opens a new one.
    void openWindow();
    bool isWindowClosed() const;
    DebugShell* getWindow() const;

    /// The stamp of the current time: the locale's short date and long time.
    static QString stamp();

private:
    std::atomic<bool> m_enabled{false};
    QPointer<DebugShell> m_window;
};
