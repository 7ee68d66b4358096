#pragma once

#include "modSplash.h"

#include <QWidget>

class QLabel;
class QTimer;

/// The launcher's window: its picture and nothing else, centred, with the
/// busy cursor. Starts the main program shortly after it is shown and polls
/// for the main program's window until it may close.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    /// `listWindows` reports the display's top-level windows at each poll.
    explicit frmSplash(modSplash::WindowLister listWindows, QWidget* parent = nullptr);

    /// Starts the main program beside the launcher, detached and without
    /// arguments. On failure: false, with the text for the user in *failure.
    static bool startMainProgram(QString* failure);
    /// Tells the user that the main program did not start (also on stderr).
    static void reportStartFailure(const QString& failure);
    /// The absolute path of the main program the launcher starts.
    static QString mainProgramPath();

    const modSplash& search() const { return m_search; }

signals:
    /// The launcher is done; the code is the process's exit code.
    void finished(int exitCode);

private:
    void onCallExeTimer();
    void onCloseSplashTimer();
    void stopTimers();
    void end(int exitCode);

    modSplash::WindowLister m_listWindows;
    modSplash m_search;
    QLabel* m_picture1;
    QTimer* m_callExeTimer;
    QTimer* m_closeSplashTimer;
};
