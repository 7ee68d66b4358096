#pragma once

#include "HttpClient.h"

#include <QString>
#include <QUrl>

class PreferenceStore;
class QWidget;

/// Reads small web pages, and opens addresses in the user's browser or mail
/// program.
class WebPageFetcher {
public:
    /// Fetches url with GET, via the proxy configured in the settings, and
    /// decodes the body with the charset its content type names (ISO-8859-1
    /// by default); null if there was no body. Synchronous, so keep it off
    /// the GUI thread. A status other than 200 throws IOException
    /// "Cannot read <url>\n(<code> - <reason>)" (the " - <reason>" part only
    /// with a non-blank reason); network errors surface as their own
    /// IOException kinds.
    static QString fetchText(const QString& url, const PreferenceStore& store,
                             const HttpTimeouts& timeouts = HttpTimeouts());

    /// Opens url with the desktop. Only http, https, mailto and file URLs
    /// are opened; anything else is refused with an error log entry. A
    /// refused or failed start throws IOException.
    static void openUrl(const QString& url);

    /// The address as it is launched: a final ".htm" becomes ".ht%6D" and
    /// otherwise a final ".html" becomes ".htm%6C" (case-sensitive), which
    /// keeps a launcher from treating the address as a local page.
    static QString launchForm(const QString& url);
    /// Whether openUrl hands this URL to the desktop.
    static bool isOpenable(const QUrl& url);

    /// Shows url in a new text-browser window of this program, on the
    /// screen of `widget`, and returns the window (it lives until the user
    /// closes it). A null url fails "Value of url is null.". Built with the
    /// widgets (viewutils/BrowserShell.cpp): only programs with windows link it.
    static QWidget* showInBrowserShell(const QString& url, QWidget* widget);
};
