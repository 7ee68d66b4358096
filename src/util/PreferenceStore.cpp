#include "PreferenceStore.h"

#include "KvException.h"
#include "PropertiesReader.h"
#include "PropertiesWriter.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
// The store is called from every thread; a listener that throws must not
// take the caller (often a Qt slot or a worker) down with it.
template <typename F>
void callGuarded(F&& f)
{
    try {
        f();
    } catch (...) {
    }
}

QString orEmpty(const QString& s)
{
    return s.isNull() ? QString(QLatin1String("")) : s;
}
} // namespace

PreferenceStore::PreferenceStore(const QString& fileName) : m_fileName(fileName) {}

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::contains(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return m_values.contains(key) || m_defaults.contains(key);
}

bool PreferenceStore::isDefault(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return !m_values.contains(key);
}

bool PreferenceStore::needsSaving() const
{
    std::lock_guard lock(m_mutex);
    return m_dirty;
}

QStringList PreferenceStore::preferenceNames() const
{
    std::lock_guard lock(m_mutex);
    return m_values.keys();
}

QString PreferenceStore::getString(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_values.constFind(key);
    if (it != m_values.constEnd())
        return orEmpty(*it);
    return getDefaultString(key);
}

int PreferenceStore::getInt(const QString& key) const
{
    bool ok = false;
    const int v = getString(key).toInt(&ok);
    return ok ? v : 0;
}

qint64 PreferenceStore::getLong(const QString& key) const
{
    bool ok = false;
    const qint64 v = getString(key).toLongLong(&ok);
    return ok ? v : 0;
}

double PreferenceStore::getDouble(const QString& key) const
{
    bool ok = false;
    const double v = getString(key).toDouble(&ok);
    return ok ? v : 0.0;
}

bool PreferenceStore::getBoolean(const QString& key) const
{
    return getString(key) == QLatin1String("true");
}

QString PreferenceStore::getDefaultString(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return orEmpty(m_defaults.value(key));
}

int PreferenceStore::getDefaultInt(const QString& key) const
{
    bool ok = false;
    const int v = getDefaultString(key).toInt(&ok);
    return ok ? v : 0;
}

bool PreferenceStore::getDefaultBoolean(const QString& key) const
{
    return getDefaultString(key) == QLatin1String("true");
}

void PreferenceStore::setDefault(const QString& key, const QString& value)
{
    std::lock_guard lock(m_mutex);
    m_defaults.insert(key, orEmpty(value));
}

void PreferenceStore::setDefault(const QString& key, int value)
{
    setDefault(key, QString::number(value));
}

void PreferenceStore::setDefault(const QString& key, bool value)
{
    setDefault(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QString PreferenceStore::keyRefusal(const QString& key)
{
    if (key.size() > kMaxKeyLength)
        return QStringLiteral("The preference key is longer than %1 characters (%2): %3...")
            .arg(kMaxKeyLength)
            .arg(key.size())
            .arg(key.left(40));
    if (key == QLatin1String(kFillerKey))
        return QStringLiteral("The preference key %1 is reserved for the preference file itself").arg(key);
    return QString();
}

namespace {
// Refused here, where the caller still knows what it asked for, rather than
// at the next start, where the loader would have to drop the entry.
void requireStorableKey(const QString& key)
{
    const QString refusal = PreferenceStore::keyRefusal(key);
    if (!refusal.isNull())
        throw IllegalArgumentException(refusal);
}
} // namespace

void PreferenceStore::setValue(const QString& key, const QString& value)
{
    requireStorableKey(key);
    const QString newValue = orEmpty(value);
    QString oldValue;
    {
        std::lock_guard lock(m_mutex);
        oldValue = getString(key);
        if (oldValue == newValue)
            return;
        auto def = m_defaults.constFind(key);
        // A value equal to its default is not kept, so defaults never reach the file.
        if (def != m_defaults.constEnd() && *def == newValue)
            m_values.remove(key);
        else
            m_values.insert(key, newValue);
        m_dirty = true;
    }
    notify(key, oldValue, newValue);
}

void PreferenceStore::setValue(const QString& key, int value)
{
    setValue(key, QString::number(value));
}

void PreferenceStore::setValue(const QString& key, bool value)
{
    setValue(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void PreferenceStore::setToDefault(const QString& key)
{
    QString oldValue, newValue;
    {
        std::lock_guard lock(m_mutex);
        if (!m_values.contains(key))
            return;
        oldValue = getString(key);
        m_values.remove(key);
        m_dirty = true;
        newValue = getDefaultString(key);
    }
    if (oldValue != newValue)
        notify(key, oldValue, newValue);
}

void PreferenceStore::putValue(const QString& key, const QString& value)
{
    requireStorableKey(key);
    std::lock_guard lock(m_mutex);
    const QString v = orEmpty(value);
    if (m_values.value(key) == v && m_values.contains(key))
        return;
    m_values.insert(key, v);
    m_dirty = true;
}

int PreferenceStore::addListener(Listener listener)
{
    std::lock_guard lock(m_mutex);
    const int id = m_nextListenerId++;
    m_listeners.append({id, std::move(listener)});
    return id;
}

void PreferenceStore::removeListener(int id)
{
    std::lock_guard lock(m_mutex);
    for (qsizetype i = 0; i < m_listeners.size(); ++i) {
        if (m_listeners[i].first == id) {
            m_listeners.removeAt(i);
            return;
        }
    }
}

void PreferenceStore::notify(const QString& key, const QString& oldValue, const QString& newValue)
{
    QList<QPair<int, Listener>> listeners;
    {
        std::lock_guard lock(m_mutex);
        listeners = m_listeners;
    }
    for (const auto& l : listeners)
        callGuarded([&] { l.second(key, oldValue, newValue); });
}

QString PreferenceStore::fileName() const
{
    std::lock_guard lock(m_mutex);
    return m_fileName;
}

void PreferenceStore::setFileName(const QString& fileName)
{
    std::lock_guard lock(m_mutex);
    m_fileName = fileName;
}

QString PreferenceStore::saveFilePrefix(const QString& fileName)
{
    return fileName + QStringLiteral(".save-");
}

void PreferenceStore::save()
{
    if (fileName().isEmpty())
        throw IOException(QStringLiteral("File name not specified"));
    // A link as the file (to a copy kept with the user's other settings, say)
    // stays a link: the file it points to is the one replaced.
    const QString name = RegularFile::linkTarget(fileName());
    // Written beside the old file and renamed over it, so a failed save
    // never leaves a half-written preference file behind. The new file's
    // name says whose it is: a run killed meanwhile leaves it, and the next
    // start removes it by that name.
    QTemporaryFile file(saveFilePrefix(name) + QStringLiteral("XXXXXX"));
    if (!file.open())
        throw IOException(name + QStringLiteral(" (") + file.errorString() + QLatin1Char(')'));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    save(file, QString());
    if (!file.flush() || ::fsync(file.handle()) != 0)
        throw IOException(name + QStringLiteral(" (") + file.errorString() + QLatin1Char(')'));
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(name).constData()) != 0)
        throw IOException(name + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(errno)) + QLatin1Char(')'));
    file.setAutoRemove(false);
}

void PreferenceStore::load()
{
    const QString name = fileName();
    if (name.isEmpty())
        throw IOException(QStringLiteral("File name not specified"));
    // Only a regular file: a FIFO in its place would block the program's start.
    QFile file;
    QString error;
    if (!RegularFile::openForReading(file, name, &error))
        throw FileNotFoundException(name + QStringLiteral(" (") + error + QLatin1Char(')'));
    load(file);
}

void PreferenceStore::save(QIODevice& out, const QString& header)
{
    const QByteArray bytes = PropertiesWriter::write(valuesSnapshot(), header);
    setDirty(false);
    if (out.write(bytes) != bytes.size())
        throw IOException(QStringLiteral("Cannot write preferences: ") + out.errorString());
}

void PreferenceStore::load(QIODevice& in)
{
    replaceValues(PropertiesReader::load(in));
}

void PreferenceStore::replaceValues(const QHash<QString, QString>& values)
{
    std::lock_guard lock(m_mutex);
    m_values = values;
    m_dirty = false;
}

QHash<QString, QString> PreferenceStore::valuesSnapshot() const
{
    std::lock_guard lock(m_mutex);
    return m_values;
}

void PreferenceStore::setDirty(bool dirty)
{
    std::lock_guard lock(m_mutex);
    m_dirty = dirty;
}
