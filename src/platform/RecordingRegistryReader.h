#pragma once

#include "RegistryReader.h"

#include <QHash>
#include <QList>
#include <mutex>

/// Test double: a registry filled by the test. Key paths compare without
/// regard to letter case, as the registry does; every query is recorded.
class RecordingRegistryReader : public RegistryReader {
public:
    void setValue(quint32 rootKey, const QString& keyPath, const QString& valueName, const QString& value);
    /// Makes the key exist (with no subkeys unless added).
    void addKey(quint32 rootKey, const QString& keyPath);

    QString readValue(quint32 rootKey, const QString& keyPath, const QString& valueName) const override;
    std::optional<QStringList> listSubkeys(quint32 rootKey, const QString& keyPath) const override;

    /// "root\path" (and "\value" for value reads) of every query, in order.
    QStringList queries() const;

private:
    static QString keyId(quint32 rootKey, const QString& keyPath);

    mutable std::mutex m_mutex;
    QHash<QString, QString> m_values;      // keyId + "\" + lower-case value name
    QList<QPair<QString, QString>> m_keys; // keyId, key path as written
    mutable QStringList m_queries;
};
