#pragma once

class IPlugin;

/// The one slot for the application object; filled once, never cleared.
class PluginHolder {
public:
    /// Raises "Plugin already set" on a second call.
    static void setDefault(IPlugin* plugin);
    /// Raises "Plugin not set" while the slot is empty.
    static IPlugin* getDefault();
    static bool isSet();
};
