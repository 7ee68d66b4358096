/*
 * Keeps the settings in one hash table behind one mutex.
 */
#include "SystemProperties.h"

#include <QHash>
#include <mutex>

namespace {
struct Store {
    std::mutex mutex;
    QHash<QString, QString> values;
};

Store& store()
{
    // Built on first use, so it also works for callers that run during static initialisation.
    static Store instance;
    return instance;
}
} // namespace

QString SystemProperties::get(const QString& key)
{
    std::lock_guard lock(store().mutex);
    return store().values.value(key);
}

void SystemProperties::set(const QString& key, const QString& value)
{
    if (value.isNull()) {
        // Called before the lock is taken: remove locks the same non-recursive mutex itself.
        remove(key);
        return;
    }
    std::lock_guard lock(store().mutex);
    store().values.insert(key, value);
}

void SystemProperties::remove(const QString& key)
{
    std::lock_guard lock(store().mutex);
    store().values.remove(key);
}
