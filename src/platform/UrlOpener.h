#pragma once

#include <QUrl>

/// Hands a URL to the desktop: the browser, the mail program, or the program
/// a file type is registered with. Returns at once; nothing waits for the
/// opened program.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// False when the desktop could not open it.
    virtual bool openUrl(const QUrl& url) = 0;
    /// The same for an address as text, exactly as it is launched. A QUrl
    /// would normalise it ("%6D" back to "m", "%2c" to "%2C"); an opener
    /// that can take the text as it is overrides this.
    virtual bool openAddress(const QString& address) { return openUrl(QUrl(address)); }
};
