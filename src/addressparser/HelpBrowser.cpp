#include "HelpBrowser.h"

#include "AppConstants.h"
#include "IPlugin.h"
#include "LanguageSettings.h"
#include "LinkLauncher.h"
#include "LinkSettings.h"
#include "PluginHolder.h"
#include "util/AssertUtil.h"

QString HelpBrowser::languageSuffix(const QLocale& locale)
{
    return LanguageSettings::isGerman(locale) ? QStringLiteral("_de") : QStringLiteral("_en");
}

QString HelpBrowser::defaultProductDirectory()
{
    return AppConstants::EDITION_ID.toLower();
}

QString HelpBrowser::helpAddress(const PreferenceStore& store, const QString& page, const QString& productDirectory)
{
    const QString name = page.isNull() ? DEFAULT_PAGE : page;
    const QString folder = productDirectory.isNull() ? defaultProductDirectory() : productDirectory;
    return LinkSettings::helpBase(store) + folder + languageSuffix(LanguageSettings::getLocale(store)) +
           QStringLiteral("/") + name;
}

void HelpBrowser::openHelpPage(const PreferenceStore& store, const QString& page, const QString& productDirectory)
{
    LinkLauncher::open(helpAddress(store, page, productDirectory));
}

void HelpBrowser::openHelp(const QString& page, const QString& productDirectory)
{
    IPlugin* application = PluginHolder::getDefault();
    PreferenceStore* store = application->getPreferenceStore();
    AssertUtil::isNotNull(store, QStringLiteral("PreferenceStore"));
    openHelpPage(*store, page, productDirectory);
}

void HelpBrowser::openHelp(const QString& page)
{
    openHelp(page, QString());
}

void HelpBrowser::openHelp()
{
    openHelp(QString(), QString());
}
