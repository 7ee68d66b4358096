#include "RecordingRegistryReader.h"

namespace {
QString normalizedPath(const QString& keyPath)
{
    QString path = keyPath;
    while (path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    return path;
}
} // namespace

QString RecordingRegistryReader::keyId(quint32 rootKey, const QString& keyPath)
{
    return QString::number(rootKey, 16) + QLatin1Char('\\') + normalizedPath(keyPath).toLower();
}

void RecordingRegistryReader::addKey(quint32 rootKey, const QString& keyPath)
{
    std::lock_guard lock(m_mutex);
    // Every parent exists too, so that listing walks down as in a registry.
    const QStringList parts = normalizedPath(keyPath).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString path;
    for (const QString& part : parts) {
        path = path.isEmpty() ? part : path + QLatin1Char('\\') + part;
        const QString id = keyId(rootKey, path);
        bool known = false;
        for (const auto& key : m_keys)
            known = known || key.first == id;
        if (!known)
            m_keys.append({id, path});
    }
}

void RecordingRegistryReader::setValue(quint32 rootKey, const QString& keyPath, const QString& valueName,
                                       const QString& value)
{
    addKey(rootKey, keyPath);
    std::lock_guard lock(m_mutex);
    m_values.insert(keyId(rootKey, keyPath) + QLatin1Char('\\') + valueName.toLower(), value);
}

QString RecordingRegistryReader::readValue(quint32 rootKey, const QString& keyPath, const QString& valueName) const
{
    std::lock_guard lock(m_mutex);
    const QString id = keyId(rootKey, keyPath) + QLatin1Char('\\') + valueName.toLower();
    m_queries.append(id);
    return m_values.value(id);
}

std::optional<QStringList> RecordingRegistryReader::listSubkeys(quint32 rootKey, const QString& keyPath) const
{
    std::lock_guard lock(m_mutex);
    const QString id = keyId(rootKey, keyPath);
    m_queries.append(id);
    bool exists = false;
    QStringList children;
    const QString prefix = id + QLatin1Char('\\');
    for (const auto& key : m_keys) {
        if (key.first == id)
            exists = true;
        else if (key.first.startsWith(prefix) && !key.first.mid(prefix.size()).contains(QLatin1Char('\\')))
            children.append(key.second.section(QLatin1Char('\\'), -1));
    }
    if (!exists)
        return std::nullopt;
    return children;
}

QStringList RecordingRegistryReader::queries() const
{
    std::lock_guard lock(m_mutex);
    return m_queries;
}
