#pragma once

#include <QLocale>
#include <QString>

class PreferenceStore;

/// Pages of the program's web site: site + page path + language suffix +
/// ".htm". The suffix is empty for German and "_en" for every other
/// language; a locale without a language counts as German here.
class WebPageLinks {
public:
    static inline const QString HISTORY_PAGE = QStringLiteral("/karvelo_history");
    static inline const QString SAMPLE_ADDRESSES_PAGE = QStringLiteral("/karvelo_adressen_beispiele_einstellungen");

    static QString languageSuffix(const QLocale& locale);
    static QString pageAddress(const PreferenceStore& store, const QString& pagePath);
    /// Opens the page; a browser that does not start is logged only.
    static void openPage(const PreferenceStore& store, const QString& pagePath);
};
