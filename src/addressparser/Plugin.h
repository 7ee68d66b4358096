#pragma once

#include "IPlugin.h"

#include <QDateTime>
#include <QString>
#include <memory>

class ApplicationQuery;
class MainWindow;
class ShellExportHost;
class SingleInstance;

/// The single application object: starts the system in its fixed order,
/// runs the main window and shuts down. It registers itself in PluginHolder,
/// so a second one fails with "Plugin already set".
class Plugin : public IPlugin {
public:
    Plugin();
    ~Plugin() override;

    /// Start-up, event loop, shut-down; returns the process's exit code
    /// (0, or 1 without a system tray). A start while another instance of
    /// the same settings runs brings that one's window up and returns 0.
    int run();
    /// The steps after the event loop: save the store, release the images
    /// when they were ever asked for, log the end.
    void shutDown();

    ImageRegistry& getImageRegistry() override;
    void refreshHotKeyState() override;
    void refreshUserDefinedFields() override { refreshUserDefinedFields(false); }
    PreferenceStore* getPreferenceStore() override;
    bool savePreferenceStore() override;
    void refreshUserDefinedFields(bool flag) override;
    IMainWindow* getWindow() override;
    /// The registry of export targets; null before start-up has made it.
    ApplicationQuery* getExportRegistry() override;
    MainWindow* getMainWindow() const { return m_mainWindow.get(); }
    void reloadAddressFormat();

    /// "Sun Mar 17 19:36:00 CET 2010": fixed English form, whatever the locale.
    static QString logDate(const QDateTime& when);

    /// How long a start waits for a running instance to answer.
    static constexpr int kInstanceAnswerMs = 3000;

private:
    bool handOverToRunningInstance();

    // Where later starts of the program reach this one.
    std::unique_ptr<SingleInstance> m_instance;
    // Declared before the window: the export outlives it.
    std::unique_ptr<ShellExportHost> m_export;
    std::unique_ptr<MainWindow> m_mainWindow;
};
