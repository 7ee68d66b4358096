#pragma once

#include "ListTableText.h"
#include "platform/HttpClient.h"

#include <QString>
#include <QStringList>
#include <QUrl>

class ErrorList;
class ProgressMonitor;

/// Loads a trade fair's exhibitor list: the list page, then every exhibitor
/// page it links to, each exhibitor's address table as one line of fields
/// joined by "~#~". Runs on a worker thread (the HTTP requests block).
class ExhibitorPageLoader {
public:
    /// The user agent these requests send; it stays the process-wide one
    /// after a load.
    static constexpr const char* USER_AGENT = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0; .NET CLR 2.0.50727; ";
    static constexpr const char* EXHIBITOR_LINK_MARK = "show_exhibitor_data.cgi";
    /// At most this many exhibitor pages are fetched per list: as many as
    /// the exhibitor table shows.
    static constexpr int MAX_EXHIBITOR_PAGES = ListTableText::EXHIBITOR_TABLE_LIMIT;

    /// One line per exhibitor, each ending in "\n"; "" when the list page
    /// links to no exhibitor, or does not answer 200 (one entry in `errors`
    /// names the page and its status). Pages past MAX_EXHIBITOR_PAGES are
    /// not fetched. A failure is logged, its
    /// message added to `errors`, and the result is null (what was read is
    /// dropped). A cancel ends the load before the next exhibitor page, and
    /// aborts the running request, keeping what was read. Only http and
    /// https addresses are fetched, and only exhibitor pages of the list
    /// page's own scheme, host and port. The user's proxy setting applies.
    /// `cut` (when given) tells whether the list linked to more pages.
    static QString loadExhibitors(const QString& url, ErrorList& errors, ProgressMonitor& monitor,
                                  const HttpTimeouts& timeouts = HttpTimeouts(), bool* cut = nullptr);

    /// The exhibitor links of a list page, made absolute against `base`
    /// (scheme, host and a non-default port): a link that starts with the
    /// base stays, "/x" becomes base + "/x", any other base + "/" + link.
    static QStringList extractExhibitorLinks(const QString& html, const QString& base);

    /// The text of the address table of an exhibitor page (from
    /// <table class="ext2_table">, any case, to the next "</table>"), as
    /// plain text without its first "JSCrypt.write(...)" call. Null when
    /// there is no such table.
    static QString cutExhibitorTable(const QString& html);

    /// "scheme://host", with ":port" only for a port other than 80 (http) or 443 (https).
    static QString baseOf(const QUrl& url);
    /// Whether `link` names the same scheme, host and port as `page`.
    static bool isSameOrigin(const QUrl& link, const QUrl& page);
};
