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
    const QString address = helpAddress(store, page, productDirectory);
    if (!LinkLauncher::open(address))
        reportUnopenedPage(address);
}

namespace {
HelpBrowser::UnopenedPageReporter& unopenedPageReporter()
{
    static HelpBrowser::UnopenedPageReporter reporter;
    return reporter;
}
} // namespace

void HelpBrowser::setUnopenedPageReporter(UnopenedPageReporter reporter)
{
    unopenedPageReporter() = std::move(reporter);
}

void HelpBrowser::reportUnopenedPage(const QString& address)
{
    if (unopenedPageReporter())
        unopenedPageReporter()(address);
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
