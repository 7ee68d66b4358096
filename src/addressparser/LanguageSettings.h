#pragma once

#include <QLocale>
#include <QString>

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
    /// The rule itself, for a value and a system locale (C counts as none).
    static QLocale selectLocale(const QString& value, const QLocale& system);
};
