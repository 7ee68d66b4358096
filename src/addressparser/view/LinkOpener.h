#pragma once

#include <QString>

/// The one rule by which the dialogs' links reach the browser or the mail
/// program: WebPageFetcher::openUrl with its ".htm"/".html" rewrite. A start
/// that fails is logged and otherwise ignored; a link never reports to the
/// user.
class LinkOpener {
public:
    static bool open(const QString& address);
};
