#pragma once

#include <QString>
#include <QStringList>
#include <optional>

/// Reads string values and subkey names of the Windows registry. Where there
/// is no registry every key is absent, so callers take their "not installed"
/// path without asking which system they run on.
class RegistryReader {
public:
    // The usual root key handles.
    static constexpr quint32 HKEY_CLASSES_ROOT = 0x80000000u;
    static constexpr quint32 HKEY_CURRENT_USER = 0x80000001u;
    static constexpr quint32 HKEY_LOCAL_MACHINE = 0x80000002u;
    static constexpr quint32 HKEY_USERS = 0x80000003u;

    virtual ~RegistryReader() = default;
    /// The value's text, or a null text when the key or value is absent.
    virtual QString readValue(quint32 rootKey, const QString& keyPath, const QString& valueName) const = 0;
    /// The subkey names in index order, or nothing when the key is absent.
    virtual std::optional<QStringList> listSubkeys(quint32 rootKey, const QString& keyPath) const = 0;
};
