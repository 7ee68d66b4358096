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
    /// Gives the toolkit's own texts (standard buttons, wizard buttons, the
    /// texts of its dialogs) the language of our bundles: Qt's German
    /// catalogue for a German locale, none (Qt's English) for any other,
    /// since the bundles have no third language. The catalogue is read from
    /// folder (Qt's translations folder unless given); without it the texts
    /// stay English. Replaces what an earlier call installed; needs the
    /// application object. True when a catalogue is installed now.
    static bool installToolkitTranslation(const QLocale& locale, const QString& folder = toolkitTranslationFolder());
    /// The folder the catalogues are read from (Qt's translations folder).
    static QString toolkitTranslationFolder();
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
