#pragma once

class ApplicationQuery;
class PreferenceStore;
class ProgressThreadManager;
class QWidget;

/// The application object as the export sees it. The program's application
/// installs itself with ExportHostHolder at start-up, before any target exists.
class ExportApplicationHost {
public:
    virtual ~ExportApplicationHost() = default;
    virtual PreferenceStore* getPreferenceStore() = 0;
    virtual ApplicationQuery* getExportRegistry() = 0;
    /// The main window's background-job manager.
    virtual ProgressThreadManager* getProgressManager() = 0;
    /// The main window (the fallback parent of the result notices); may be null.
    virtual QWidget* getMainShell() = 0;
};

class ExportHostHolder {
public:
    /// The installed application; IllegalStateException "Plugin not set" while there is none.
    static ExportApplicationHost* getDefault();
    static bool hasDefault();
    /// nullptr uninstalls.
    static void setDefault(ExportApplicationHost* host);
};
