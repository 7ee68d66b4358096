#pragma once

#include <QString>

class PreferenceStore;

/// Preference keys of an export target's program path and switch:
/// "app." + id + ".path" and "app." + id + ".enabled".
class ApplicationPathKeys {
public:
    static QString pathKey(const QString& id);
    static QString enabledKey(const QString& id);
    static QString getPath(const PreferenceStore& store, const QString& id);
    static void setPath(PreferenceStore& store, const QString& id, const QString& path);
    static bool isEnabled(const PreferenceStore& store, const QString& id);
    static void setEnabled(PreferenceStore& store, const QString& id, bool enabled);
};
