/*
 * Guards one string map with one mutex: each operation locks for its own duration and returns
 * copies, so no reference into the map gets out.
 */
#include "ReferenceProperties.h"

#include "util/JavaString.h"

// toHash() locks the other table while copying; the new table starts with a mutex of its own,
// since a std::mutex cannot be copied.
ReferenceProperties::ReferenceProperties(const ReferenceProperties& other) : m_map(other.toHash())
{
}

QString ReferenceProperties::put(const QString& key, const QString& value)
{
    // A null key is stored under the text "null", not dropped as an empty one is.
    const QString k = JavaString::trim(key.isNull() ? QStringLiteral("null") : key);
    if (k.isEmpty())
        return QString();
    const QString v = JavaString::trim(value.isNull() ? QStringLiteral("null") : value);
    if (v.isEmpty())
        return QString();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stored values are never empty, so a null result means the key is new.
    QString previous = m_map.value(k);
    m_map.insert(k, v);
    return previous;
}

QString ReferenceProperties::getProperty(const QString& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_map.constFind(key);
    return it == m_map.constEnd() ? QString() : it.value();
}

bool ReferenceProperties::containsKey(const QString& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_map.contains(key);
}

QStringList ReferenceProperties::keys() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_map.keys();
}

QStringList ReferenceProperties::values() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_map.values();
}

int ReferenceProperties::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_map.size());
}

QHash<QString, QString> ReferenceProperties::toHash() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_map;
}
