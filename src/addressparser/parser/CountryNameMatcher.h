#pragma once

#include <QLocale>
#include <QString>

class PreferenceStore;

/// Country codes back to names in the user's interface language.
class CountryNameMatcher {
public:
    /// "USA" for "US" (any case); else the locale data's name of the code in
    /// the locale's language, trimmed; the code itself when there is none.
    static QString displayNameForIso(const QString& code, const QLocale& locale);
    /// The display name of the text's code, or the text unchanged.
    static QString localizeCountryName(const QString& text, const QLocale& locale);
    /// The interface locale from the setting "language": "de" German, "en"
    /// English, otherwise the system locale (German when it has no language).
    static QLocale uiLocale(const PreferenceStore* store);
};
