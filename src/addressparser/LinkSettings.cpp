#include "LinkSettings.h"

#include "util/ProgramFolders.h"

#include "util/JavaString.h"
#include "util/PreferenceStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace {
QString siteValue(const PreferenceStore& store, const QString& key, const QString& fallback)
{
    return LinkSettings::withoutFinalSlash(LinkSettings::storedOr(store, key, fallback));
}
} // namespace

QString LinkSettings::storedOr(const PreferenceStore& store, const QString& key, const QString& fallback)
{
    const QString stored = JavaString::trim(store.getString(key));
    return stored.isEmpty() ? fallback : stored;
}

QString LinkSettings::withoutFinalSlash(QString text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

QString LinkSettings::localPagesUrl()
{
    return QUrl::fromLocalFile(QDir(ProgramFolders::dataFolder()).filePath(PAGES_FOLDER)).toString(QUrl::FullyEncoded);
}

QString LinkSettings::mapService(const PreferenceStore& store)
{
    return siteValue(store, MAP_SERVICE_KEY, DEFAULT_MAP_SERVICE);
}

QString LinkSettings::helpSite(const PreferenceStore& store)
{
    return siteValue(store, HELP_SITE_KEY, localPagesUrl());
}

QString LinkSettings::webSite(const PreferenceStore& store)
{
    return siteValue(store, WEB_SITE_KEY, localPagesUrl());
}

QString LinkSettings::helpBase(const PreferenceStore& store)
{
    return helpSite(store) + HELP_PATH;
}
