#include "FeedbackSites.h"

#include "util/JavaString.h"
#include "util/PreferenceStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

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

/// The pages that ship beside the program stand in for the maker's site.
QString localPages()
{
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("karvex-pages"))).toString(QUrl::FullyEncoded);
}
} // namespace

QString FeedbackSites::webSite(const PreferenceStore& store)
{
    return withoutFinalSlash(value(store, WEB_SITE_KEY, localPages()));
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
