#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

/// Finds the program's active window from any thread: the lookup itself runs
/// on the GUI thread, the caller waits for it.
class ActiveShellQuery {
public:
    /// Reads the active window into `result`; on the GUI thread only.
    explicit ActiveShellQuery(QPointer<QWidget>* result);
    void run();

    /// The active window of the program, or nullptr when none is active (or
    /// there is no GUI at all).
    static QWidget* activeShell();

private:
    QPointer<QWidget>* m_result;
};
