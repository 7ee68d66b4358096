#pragma once

class IPlugin;

/// The one slot for the application object; filled once, and emptied only
/// by the application object that goes (nothing may reach it then).
class PluginHolder {
public:
    /// Raises "Plugin already set" on a second call.
    static void setDefault(IPlugin* plugin);
    /// Raises "Plugin not set" while the slot is empty.
    static IPlugin* getDefault();
    static bool isSet();
    /// Empties the slot when it holds `plugin`, which is being destroyed.
    static void release(IPlugin* plugin);

    /// Tests only: puts `plugin` (null: none) into the slot and returns what
    /// it held, so that each test meets the slot as it needs it whatever ran
    /// before in the process.
    static IPlugin* replaceForTesting(IPlugin* plugin);
};
