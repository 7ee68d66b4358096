#pragma once

#include <QDateTime>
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
    /// The time the last line was stamped with (GUI thread); null before
    /// the first line.
    QDateTime getClock() const { return m_clock; }
    /// The pattern of the stamps: the default locale's short date, a blank,
    /// its long time (with the time zone).
    static QString getStampFormat();

    /// The stamp of the current time in getStampFormat().
    static QString stamp();
    /// GUI thread: reads the clock and answers its stamp; the lines' runnables use it.
    QString stampLine();

private:
    std::atomic<bool> m_enabled{false};
    QDateTime m_clock;
    QPointer<DebugShell> m_window;
};
