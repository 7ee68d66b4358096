#include "ApplicationPathKeys.h"

#include "PreferenceStore.h"

QString ApplicationPathKeys::pathKey(const QString& id)
{
    return QStringLiteral("app.") + id + QStringLiteral(".path");
}

QString ApplicationPathKeys::enabledKey(const QString& id)
{
    return QStringLiteral("app.") + id + QStringLiteral(".enabled");
}

QString ApplicationPathKeys::getPath(const PreferenceStore& store, const QString& id)
{
    return store.getString(pathKey(id));
}

void ApplicationPathKeys::setPath(PreferenceStore& store, const QString& id, const QString& path)
{
    store.setValue(pathKey(id), path);
}

bool ApplicationPathKeys::isEnabled(const PreferenceStore& store, const QString& id)
{
    return store.getBoolean(enabledKey(id));
}

void ApplicationPathKeys::setEnabled(PreferenceStore& store, const QString& id, bool enabled)
{
    store.setValue(enabledKey(id), enabled);
}
