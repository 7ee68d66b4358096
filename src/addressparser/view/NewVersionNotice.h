#pragma once

#include "VersionNotices.h"

#include <QString>

/// A newer version was found: a notice with a link to the history page and
/// a "Download" button, or the new-version dialog.
class NewVersionNotice {
public:
    static void run(const VersionNoticeContext& context, const QString& newestVersion, const QString& downloadAddress);
    /// The history page: "_en" only for the English interface.
    static QString historyAddress(const PreferenceStore& store);
    /// The notice's message with the link (title and version HTML-escaped).
    static QString popupMessage(const QString& productTitle, const QString& newestVersion, const QString& history);
};
