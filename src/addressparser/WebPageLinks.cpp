#include "WebPageLinks.h"

#include "LanguageSettings.h"
#include "LinkLauncher.h"
#include "LinkSettings.h"

QString WebPageLinks::languageSuffix(const QLocale& locale)
{
    const bool german = locale.language() == QLocale::AnyLanguage || LanguageSettings::isGerman(locale);
    return german ? QStringLiteral("") : QStringLiteral("_en");
}

QString WebPageLinks::pageAddress(const PreferenceStore& store, const QString& pagePath)
{
    return LinkSettings::webSite(store) + pagePath + languageSuffix(LanguageSettings::getLocale(store)) +
           QStringLiteral(".htm");
}

void WebPageLinks::openPage(const PreferenceStore& store, const QString& pagePath)
{
    LinkLauncher::open(pageAddress(store, pagePath));
}
