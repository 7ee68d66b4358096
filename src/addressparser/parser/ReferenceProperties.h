#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <mutex>

/// A reference table: key -> value, both stored trimmed. Filled once by its
/// loader and then only read; every operation locks, so a table may also be
/// filled while others read it.
class ReferenceProperties {
public:
    ReferenceProperties() = default;
    ReferenceProperties(const ReferenceProperties& other);
    ReferenceProperties& operator=(const ReferenceProperties&) = delete;

    /// Stores trimmed key -> trimmed value; an entry whose key or value is
    /// empty after trimming is not stored. Returns the earlier value or null.
    QString put(const QString& key, const QString& value);
    /// Null when absent.
    QString getProperty(const QString& key) const;
    bool containsKey(const QString& key) const;
    QStringList keys() const;
    QStringList values() const;
    int size() const;
    bool isEmpty() const { return size() == 0; }
    QHash<QString, QString> toHash() const;

private:
    mutable std::mutex m_mutex;
    QHash<QString, QString> m_map;
};
