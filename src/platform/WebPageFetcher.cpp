/*
 * Fetches a page as text in one blocking request, and separately hands addresses to the desktop.
 * fetchText turns a status other than 200 into an exception carrying a readable message. openUrl
 * rewrites the address, checks its scheme and only then passes it on; the scheme check is also
 * open to other callers.
 */
#include "WebPageFetcher.h"

#include "HttpClientProxySetup.h"
#include "util/AssertUtil.h"
#include "Platform.h"
#include "UrlOpener.h"

#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/KvException.h"

namespace {
AppLogger* log()
{
    static AppLogger* const logger = AppLogger::getLogger(QStringLiteral("WebPageFetcher"));
    return logger;
}
} // namespace

QString WebPageFetcher::fetchText(const QString& url, const PreferenceStore& store, const HttpTimeouts& timeouts)
{
    AssertUtil::isNotNull(url, QStringLiteral("url"));
    HttpClient client(timeouts);
    // The proxy has to be in place before get sends the request.
    HttpClientProxySetup::configure(client, store);
    const HttpResponse response = client.get(QUrl(url));
    if (response.statusCode != 200) {
        log()->info(QStringLiteral("GetMethod has StatusCode=") + QString::number(response.statusCode));
        QString text = QStringLiteral("Cannot read ") + url + QStringLiteral("\n(") + QString::number(response.statusCode);
        const QString reason = JavaString::trim(QString::fromLatin1(response.reasonPhrase));
        // Without a reason the message ends in "(404)", with one in "(404 - Not Found)".
        if (!reason.isEmpty())
            text += QStringLiteral(" - ") + reason;
        text += QLatin1Char(')');
        throw IOException(text);
    }
    if (response.body.isEmpty())
        return QString();
    return response.bodyText();
}

QString WebPageFetcher::launchForm(const QString& url)
{
    // "%6D" is the percent-encoded "m", so the address still names the same page although its text
    // no longer ends in ".htm".
    if (url.endsWith(QLatin1String(".htm")))
        return url.left(url.size() - 1) + QLatin1String("%6D");
    if (url.endsWith(QLatin1String(".html")))
        return url.left(url.size() - 1) + QLatin1String("%6C");
    return url;
}

bool WebPageFetcher::isOpenable(const QUrl& url)
{
    if (!url.isValid())
        return false;
    // Lower-cased, so that the comparisons below hold for any spelling of the scheme.
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")
           || scheme == QLatin1String("file");
}

void WebPageFetcher::openUrl(const QString& url)
{
    AssertUtil::isNotNull(url, QStringLiteral("url"));
    // The check below is made on the rewritten address, the same one that is launched.
    const QString launched = launchForm(url);
    const QUrl launchUrl(launched);
    if (!isOpenable(launchUrl)) {
        // The error entry holds at most 20 characters of the scheme; the full address goes only to
        // the fine level.
        log()->error(QStringLiteral("Refused to open an address that is no web, mail or file URL (scheme \"%1\")")
                         .arg(launchUrl.scheme().left(20)));
        log()->fine(QStringLiteral("Refused address: ") + url);
        throw IOException(QStringLiteral("Cannot open this address: only web, mail and file URLs are opened"));
    }
    // Takes the text, not launchUrl, because a QUrl can decode "%6D" again and so undo launchForm.
    if (!Platform::urlOpener()->openAddress(launched))
        throw IOException(QStringLiteral("Cannot open ") + launchUrl.toDisplayString());
}
