#pragma once

#include <QProcess>
#include <QString>
#include <memory>

namespace testsupport {

/// A private X server for tests that need a real display (tray, hot keys,
/// windows). Picks a free display number itself (-displayfd), so tests can
/// run in parallel. Optionally starts a tray host (trayer) on it.
class XvfbSession {
public:
    /// True when Xvfb is installed; tests GTEST_SKIP() otherwise.
    static bool available();
    static bool trayHostAvailable();
    /// For a test of the program with a tray: why it cannot run here (the
    /// first of tools not installed, or Xvfb or the tray host missing), or
    /// empty when it can.
    static QString missingForTrayTest(const QStringList& tools);

    XvfbSession();
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    /// Starts the server; false (with errorText()) when it did not come up.
    bool start();
    /// Starts trayer and waits until it owns the system-tray selection.
    bool startTrayHost();
    void stopTrayHost();
    /// ":N".
    QString display() const { return m_display; }
    /// Environment for child processes: DISPLAY set, QT_QPA_PLATFORM=xcb.
    QProcessEnvironment environment() const;
    QString errorText() const { return m_error; }
    /// Points this process's own Qt at the server (DISPLAY, xcb), for a
    /// QApplication made afterwards.
    void useInThisProcess() const
    {
        qputenv("DISPLAY", m_display.toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }

    /// start(), startTrayHost() and useInThisProcess() in one: false (with
    /// errorText()) at the first step that fails.
    bool startWithTrayHost()
    {
        if (!start() || !startTrayHost())
            return false;
        useInThisProcess();
        return true;
    }

    /// Runs a program (xdotool, xclip, xprop ...) on this display and
    /// returns its standard output; exit code in *exitCode when given.
    QString run(const QString& program, const QStringList& arguments,
                const QByteArray& input = QByteArray(), int* exitCode = nullptr, int timeoutMs = 10000) const;

    /// Makes xclip offer `bytes` as `selection` ("primary", "clipboard") in
    /// the given target (default: text) and returns once the selection
    /// really serves them: xclip takes the selection only after it has gone
    /// to the background, so its own return proves nothing. False when the
    /// selection does not come within `timeoutMs`.
    bool offerSelection(const QString& selection, const QByteArray& bytes, const QString& target = QString(),
                        int timeoutMs = 20000) const;

private:
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_tray;
    QString m_display;
    QString m_error;
};

/// Command-line arguments for a QApplication made inside a test; they live
/// as long as the process, as Qt requires.
struct AppArguments {
    int argc = 1;
    char name[7] = "karvex";
    char* argv[2] = {name, nullptr};
};
inline AppArguments& appArguments()
{
    static AppArguments arguments;
    return arguments;
}

} // namespace testsupport
