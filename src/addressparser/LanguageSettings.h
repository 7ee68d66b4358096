#pragma once

#include <QLocale>
#include <QString>
#include <functional>

class PreferenceStore;

/// Turns the setting "language" into the program's locale: "de" German,
/// "en" English (trimmed, any case), anything else the system's locale.
class LanguageSettings {
public:
    static QLocale getLocale(const PreferenceStore& store);
    /// The lower-case language code of that locale ("de", "en", ...).
    static QString getLanguage(const PreferenceStore& store);
    /// Makes that locale the default of every message lookup from now on.
    static void applyDefaultLocale(const PreferenceStore& store);
    /// The rule itself, for a value and a system locale. The "C" (POSIX)
    /// locale counts as English, as other runtimes report it; a locale
    /// without any language as German.
    static QLocale selectLocale(const QString& value, const QLocale& system);
    /// True when the locale's language is German.
    static bool isGerman(const QLocale& locale);

    /// The system's locale as the rule sees it; tests put another in its
    /// place (an empty function gives the real one back).
    static QLocale systemLocale();
    static void setSystemLocaleSource(std::function<QLocale()> source);
};
