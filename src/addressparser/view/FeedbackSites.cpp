#include "FeedbackSites.h"

#include "addressparser/LinkSettings.h"
#include "util/PreferenceStore.h"

QString FeedbackSites::webSite(const PreferenceStore& store)
{
    return LinkSettings::webSite(store);
}

QString FeedbackSites::productSite(const PreferenceStore& store)
{
    return LinkSettings::storedOr(store, PRODUCT_SITE_KEY, DEFAULT_PRODUCT_SITE);
}

QString FeedbackSites::agreementBase(const PreferenceStore& store)
{
    const QString base = LinkSettings::storedOr(store, AGREEMENT_BASE_KEY, DEFAULT_PRODUCT_SITE);
    return base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
}

QString FeedbackSites::supportMail(const PreferenceStore& store)
{
    return LinkSettings::storedOr(store, SUPPORT_MAIL_KEY, DEFAULT_SUPPORT_MAIL);
}

QString FeedbackSites::versionBase(const PreferenceStore& store)
{
    const QString base = LinkSettings::storedOr(store, VERSION_BASE_KEY, QString(""));
    if (base.isEmpty() || base.endsWith(QStringLiteral("/download/")))
        return base;
    return LinkSettings::withoutFinalSlash(base) + QStringLiteral("/download/");
}

QString FeedbackSites::supportUrl(const PreferenceStore& store)
{
    return LinkSettings::storedOr(store, SUPPORT_URL_KEY, QString(""));
}
