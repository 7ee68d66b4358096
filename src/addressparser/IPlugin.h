#pragma once

class ApplicationQuery;
class IMainWindow;
class ImageRegistry;
class PreferenceStore;

/// What the application offers its subsystems (settings, shared images, a
/// handle on the main window) without them depending on the concrete app.
class IPlugin {
public:
    virtual ~IPlugin() = default;
    virtual ImageRegistry& getImageRegistry() = 0;
    virtual void refreshHotKeyState() = 0;
    virtual void refreshUserDefinedFields() = 0;
    /// The one store; raises "Value of PreferenceStore is null." when none is loaded.
    virtual PreferenceStore* getPreferenceStore() = 0;
    virtual bool savePreferenceStore() = 0;
    /// The export registry made at start-up; null where there is none (the
    /// tools and the tests that run without the export).
    virtual ApplicationQuery* getExportRegistry() { return nullptr; }
    virtual void refreshUserDefinedFields(bool flag) = 0;
    virtual IMainWindow* getWindow() = 0;
};
