#include "PreferencePageFactory.h"

#include "util/AppLogger.h"

#include <QHash>

namespace {
QHash<QString, PreferencePageFactory::Constructor>& table()
{
    static QHash<QString, PreferencePageFactory::Constructor> constructors;
    return constructors;
}
} // namespace

void PreferencePageFactory::registerClass(const QString& className, Constructor constructor)
{
    table().insert(className, std::move(constructor));
}

void PreferencePageFactory::unregisterClass(const QString& className)
{
    table().remove(className);
}

bool PreferencePageFactory::isKnown(const QString& className)
{
    return table().contains(className);
}

std::unique_ptr<PreferencePage> PreferencePageFactory::create(const QString& className)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("PreferencePageFactory"));
    const auto found = table().constFind(className);
    if (found == table().constEnd() || !*found)
        return nullptr;
    try {
        return (*found)();
    } catch (const std::exception& failure) {
        LOG->errorWithCause(QStringLiteral("Cannot create the preference page ") + className, failure);
        return nullptr;
    }
}
