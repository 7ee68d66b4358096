#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class PreferenceStore;
class ProgressJobThread;
class ProgressThreadManager;
class ProgressThreadRunner;

/// Reports a finished export on the GUI thread: "The Contact was exported."
/// or "Export was canceled." (each with its "dont show again" box and hide
/// key), or the error dialog "Error" / "Cannot export Contact!" with the cause.
/// Its parent is the window that was active when the job started (the main
/// window when none was). When that window has been closed meanwhile, a
/// success shows nothing and a failure goes to the UI helper's error report.
class ExportResultNotice {
public:
    ExportResultNotice(std::shared_ptr<ProgressJobThread> thread, std::shared_ptr<ProgressThreadRunner> runner,
                       QWidget* mainWindow, PreferenceStore* fallbackStore);
    void run();

    /// Makes the manager report every finished job this way.
    static void install(ProgressThreadManager& manager, QWidget* mainWindow, PreferenceStore* fallbackStore);

private:
    void showNotice(QWidget* parent, PreferenceStore* store, const char* messageKey, const QString& hideKey);

    std::shared_ptr<ProgressJobThread> m_thread;
    std::shared_ptr<ProgressThreadRunner> m_runner;
    QPointer<QWidget> m_mainWindow;
    PreferenceStore* m_fallbackStore;
};
