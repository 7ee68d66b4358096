/*
 * Fetches a list page, follows its exhibitor links and turns the address table of each linked page
 * into one line of text. loadExhibitors() drives the work: extractExhibitorLinks() makes the links
 * absolute, isSameOrigin() filters them, and cutExhibitorTable() reduces each fetched page to its
 * table text. One HttpClient serves all requests of a load, so its proxy, cancel check and
 * redirect policy are set before the first of them. The returned text tells the outcomes apart:
 * null stands for a failure, an empty string for a load that collected nothing.
 */
#include "ExhibitorPageLoader.h"

#include "LinkExtractor.h"
#include "ListTableText.h"

#include "platform/HttpClientProxySetup.h"
#include "util/AppLogger.h"
#include "util/ErrorList.h"
#include "util/HtmlText.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/Messages.h"
#include "util/PreferenceStoreFile.h"
#include "util/ProgressMonitor.h"
#include "util/StringUtil.h"

#include <new>

namespace {

AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ExhibitorPageLoader"));
    return LOG;
}

// The start tag is matched as one piece of raw HTML in which only the letter case is free. The
// script mark below is matched later, in the plain text.
const QString TABLE_START = QStringLiteral("<table class=\"ext2_table\">");
const QString TABLE_END = QStringLiteral("</table>");
const QString SCRIPT_START = QStringLiteral("JSCrypt.write(");

bool isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Any scheme other than https counts as http here, so callers check the scheme where that matters.
int defaultPort(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
}

QString failureText(const std::exception& failure)
{
    // A KvException carries its message as a QString, which is used as it is; other exceptions
    // offer only bytes, read in the local encoding.
    if (const auto* known = dynamic_cast<const KvException*>(&failure))
        return known->message();
    return QString::fromLocal8Bit(failure.what());
}

} // namespace

QString ExhibitorPageLoader::baseOf(const QUrl& url)
{
    QUrl base;
    // Only scheme, host and port are carried over, so user info, path and query of the address do
    // not get into the base.
    base.setScheme(url.scheme());
    base.setHost(url.host());
    const int port = url.port();
    // QUrl reports -1 when the address names no port. For https, 443 is left out as well, while
    // 8443 is kept.
    if (port >= 0 && port != defaultPort(url))
        base.setPort(port);
    return base.toString(QUrl::FullyEncoded);
}

bool ExhibitorPageLoader::isSameOrigin(const QUrl& link, const QUrl& page)
{
    // A link with a user name in it is refused even when its host matches, and the scheme is
    // tested first, so two equal addresses of another scheme do not pass.
    return isWebScheme(link) && link.userInfo().isEmpty() && HttpClient::isSameOrigin(link, page);
}

QStringList ExhibitorPageLoader::extractExhibitorLinks(const QString& html, const QString& base)
{
    QStringList absolute;
    for (const QString& link : LinkExtractor::extractLinks(html)) {
        if (!link.contains(QLatin1String(EXHIBITOR_LINK_MARK)))
            continue;
        // This compares text, not hosts, so a result is not yet known to be on the list's host.
        // loadExhibitors() checks each one with isSameOrigin() before fetching it.
        if (link.startsWith(base))
            absolute.append(link);
        else if (link.startsWith(QLatin1Char('/')))
            absolute.append(base + link);
        else
            absolute.append(base + QLatin1Char('/') + link);
    }
    return absolute;
}

QString ExhibitorPageLoader::cutExhibitorTable(const QString& html)
{
    const QString page = ListTableText::trimToNone(html);
    if (page.isNull())
        return QString();
    const qsizetype start = page.indexOf(TABLE_START, 0, Qt::CaseInsensitive);
    if (start < 0)
        return QString();
    QString table = page.mid(start);
    // The end is searched from the table's own start, so the end of an earlier table on the page
    // cannot match. Without an end tag the rest of the page is taken.
    const qsizetype end = table.indexOf(TABLE_END);
    if (end >= 0)
        table.truncate(end);
    QString text = HtmlText::toPlainText(table);
    if (text.isNull())
        return text;
    const qsizetype call = text.indexOf(SCRIPT_START);
    if (call >= 0) {
        // Removes the call up to and including the first closing bracket after it: "A
        // JSCrypt.write(x)B" becomes "A B". If no bracket follows, the text stays whole.
        const qsizetype close = text.indexOf(QLatin1Char(')'), call + SCRIPT_START.size());
        if (close >= 0)
            text.remove(call, close - call + 1);
    }
    return text;
}

QString ExhibitorPageLoader::loadExhibitors(const QString& url, ErrorList& errors, ProgressMonitor& monitor,
                                            const HttpTimeouts& timeouts, bool* cut)
{
    // The flag is reset before anything can fail, so it has a defined value on every way out.
    if (cut)
        *cut = false;
    // Starts as empty and not null, because a null result is reserved for failures.
    QString result = QStringLiteral("");
    try {
        HttpClient::setGlobalParameter(QString::fromLatin1(HttpClient::USER_AGENT), QString::fromLatin1(USER_AGENT));
        monitor.setTaskName(QStringLiteral("Loading ") + url);

        // The address comes from the clipboard: only web addresses are
        // fetched, never a file or any other scheme the network layer reads.
        const QUrl listUrl(url, QUrl::StrictMode);
        if (!listUrl.isValid() || !isWebScheme(listUrl) || listUrl.host().isEmpty())
            throw MalformedURLException(QStringLiteral("Not a web address: ") + url);

        HttpClient client(timeouts);
        HttpClientProxySetup::configure(client, *PreferenceStoreFile::getPreferenceStore());
        // This check lets a cancel reach a request that is blocking; between two requests the loop
        // below asks the monitor itself.
        client.setCancelCheck([&monitor]() { return monitor.isCanceled(); });
        // Links are held to the list's origin; a redirect must not lead
        // elsewhere either (another host, or a port of this machine).
        client.setRedirectPolicy(HttpClient::RedirectPolicy::SameOrigin);

        const HttpResponse list = client.get(listUrl);
        if (list.statusCode != 200) {
            // An empty table alone would look like a list without exhibitors.
            log()->info(QStringLiteral("List page answered ") + QString::number(list.statusCode));
            QString status = QString::number(list.statusCode);
            const QString reason = JavaString::trim(QString::fromLatin1(list.reasonPhrase));
            if (!reason.isEmpty())
                status += QLatin1Char(' ') + reason;
            errors.add(MessageFormat::format(
                AddressParserMessages::getString(QStringLiteral("ExhibitorPageLoader_List_page_0_answered_1")),
                {url, status}));
            // The result is still empty here, not null: a status other than 200 is reported
            // through the error entry and does not take the path of a thrown failure.
            return result;
        }
        if (list.body.isEmpty())
            return result;

        // Links are filtered before they are counted, so links to other hosts do not use up places
        // under the page limit.
        QStringList links;
        for (const QString& link : extractExhibitorLinks(list.bodyText(), baseOf(listUrl))) {
            // A link may start with the list's address text and still name
            // another host ("http://fair.example.net", "http://fair.example@other").
            if (isSameOrigin(QUrl(link), listUrl))
                links.append(link);
            else
                log()->fine(QStringLiteral("Exhibitor link of another host left out: ") + link);
        }

        // The table shows no more exhibitors than this, so more pages would
        // only cost time and the fair's bandwidth.
        if (links.size() > MAX_EXHIBITOR_PAGES) {
            log()->info(QStringLiteral("The list links to %1 exhibitor pages; the first %2 are read")
                            .arg(links.size())
                            .arg(MAX_EXHIBITOR_PAGES));
            links = links.mid(0, MAX_EXHIBITOR_PAGES);
            if (cut)
                *cut = true;
        }
        // The bar runs without a total; the subtask text shows the position instead, such as
        // "3/12" for the third of twelve links.
        monitor.beginTask(QStringLiteral("Loading Addresses"), ProgressMonitor::UNKNOWN);
        const int n = int(links.size());
        // The counter starts at 1 for that display, so the list is read at i - 1.
        for (int i = 1; i <= n; ++i) {
            if (monitor.isCanceled())
                return result;
            monitor.subTask(QString::number(i) + QLatin1Char('/') + QString::number(n));
            monitor.worked(1);
            HttpResponse page;
            try {
                // Only a refused redirect is handled here and costs just this page. Any other
                // exception leaves the loop for the handlers below and ends the whole load.
                page = client.get(QUrl(links.at(i - 1)));
            } catch (const RedirectRefusedException&) {
                // Skipped like a page that does not answer 200.
                log()->fine(QStringLiteral("Exhibitor page redirected to another host: ") + links.at(i - 1));
                continue;
            }
            if (page.statusCode != 200)
                continue;
            // A page whose table is absent or blank is skipped, so it adds no empty line to the
            // result.
            const QString table = JavaString::trim(cutExhibitorTable(page.bodyText()));
            if (table.isEmpty())
                continue;
            // The line breaks inside a table become field separators, because a line break in the
            // result ends an exhibitor: "Hall 3" and "Stand 7" on two lines become "Hall 3~#~Stand
            // 7".
            const QStringList lines = StringUtil::splitAtAnyChar(table, QStringLiteral("\r\n"));
            result += lines.join(QStringLiteral("~#~")) + QLatin1Char('\n');
        }
        return result;
    } catch (const std::bad_alloc&) {
        // bad_alloc is a std::exception too, so this handler has to stand before the general one;
        // otherwise running out of memory would be reported as an ordinary load failure.
        throw;
    } catch (const std::exception& failure) {
        // Cancel aborted a request: what was read so far is the answer.
        if (dynamic_cast<const RequestCancelledException*>(&failure) && monitor.isCanceled())
            return result;
        // The message names the address from the clipboard: user data, so
        // only at the fine level.
        const auto* known = dynamic_cast<const KvException*>(&failure);
        log()->error(QStringLiteral("Exception while loading exhibitors: ")
                     + (known ? known->typeName() : QStringLiteral("std::exception")));
        log()->fine(QStringLiteral("Exhibitor load failed: ") + failureText(failure));
        errors.add(failureText(failure));
        return QString();
    }
}
