#pragma once

class PreferenceStore;

/// What the UI components need of the main window: its preference store.
/// (The window's display is the application's GUI thread.)
class MainWindowInterface {
public:
    virtual ~MainWindowInterface() = default;
    /// The application's preference store; raises when there is none.
    virtual PreferenceStore* getPreferenceStore() = 0;
};
