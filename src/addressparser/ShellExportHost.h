#pragma once

#include "addressparser/export/ExportApplicationHost.h"

#include <QPointer>
#include <memory>

class DefaultApplicationRegistry;
class IPlugin;
class MainWindow;

/// The application as the export sees it: the one preference store, the
/// registry of export targets, the main window's job manager and shell.
/// Owned by the application object for the program's lifetime.
class ShellExportHost : public ExportApplicationHost {
public:
    explicit ShellExportHost(IPlugin* application);
    ~ShellExportHost() override;
    ShellExportHost(const ShellExportHost&) = delete;
    ShellExportHost& operator=(const ShellExportHost&) = delete;

    /// Installs this host with ExportHostHolder, then makes the registry and
    /// lets it register its targets: a target asks the holder for its
    /// application as soon as it is made.
    void start();
    /// The window whose job manager runs the exports; from now on every
    /// finished export is reported by the result notice.
    void setMainWindow(MainWindow* window);

    PreferenceStore* getPreferenceStore() override;
    /// Null before start.
    ApplicationQuery* getExportRegistry() override;
    /// Null while no main window is set.
    ProgressThreadManager* getProgressManager() override;
    /// The main window's current shell; null while it has none.
    QWidget* getMainShell() override;

    DefaultApplicationRegistry* getRegistry() const { return m_registry.get(); }

private:
    IPlugin* m_application;
    std::unique_ptr<DefaultApplicationRegistry> m_registry;
    QPointer<MainWindow> m_window;
};
