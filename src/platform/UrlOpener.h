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
};
