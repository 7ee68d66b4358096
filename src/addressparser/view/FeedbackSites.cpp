#include "FeedbackSites.h"

#include "addressparser/LinkSettings.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"


namespace {
QString value(const PreferenceStore& store, const QString& key, const QString& fallback)
{
    const QString stored = JavaString::trim(store.getString(key));
    return stored.isEmpty() ? fallback : stored;
}

QString withoutFinalSlash(QString text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

} // namespace

QString FeedbackSites::webSite(const PreferenceStore& store)
{
    return LinkSettings::webSite(store);
}

QString FeedbackSites::productSite(const PreferenceStore& store)
{
    return value(store, PRODUCT_SITE_KEY, DEFAULT_PRODUCT_SITE);
}

QString FeedbackSites::agreementBase(const PreferenceStore& store)
{
    const QString base = value(store, AGREEMENT_BASE_KEY, DEFAULT_PRODUCT_SITE);
    return base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
}

QString FeedbackSites::supportMail(const PreferenceStore& store)
{
    return value(store, SUPPORT_MAIL_KEY, DEFAULT_SUPPORT_MAIL);
}

QString FeedbackSites::versionBase(const PreferenceStore& store)
{
    const QString base = value(store, VERSION_BASE_KEY, QString(""));
    if (base.isEmpty() || base.endsWith(QStringLiteral("/download/")))
        return base;
    return withoutFinalSlash(base) + QStringLiteral("/download/");
}

QString FeedbackSites::supportUrl(const PreferenceStore& store)
{
    return value(store, SUPPORT_URL_KEY, QString(""));
}
