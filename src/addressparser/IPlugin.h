#pragma once

class IMainWindow;
class ImageRegistry;
class PreferenceStore;

/// The application interface through which every subsystem reaches the
/// preference store, the image registry and the main window.
class IPlugin {
public:
    virtual ~IPlugin() = default;
    virtual ImageRegistry& getImageRegistry() = 0;
    virtual void refreshHotKeyState() = 0;
    virtual void refreshUserDefinedFields() = 0;
    /// The one store; raises "Value of PreferenceStore is null." when none is loaded.
    virtual PreferenceStore* getPreferenceStore() = 0;
    virtual bool savePreferenceStore() = 0;
    virtual void refreshUserDefinedFields(bool flag) = 0;
    virtual IMainWindow* getWindow() = 0;
};
