#pragma once

#include <QLocale>
#include <QString>

class PreferenceStore;

/// Readies the parser in the background after the program has shown its
/// window or tray icon: a made-up block in the form the user's country and
/// language make likely, parsed with the country named and without it, loads
/// the tables, decodes and compiles the rules and patterns such blocks need,
/// so the first hot key of the day costs what every later one does. Nothing
/// waits for it.
class ParserWarmUp {
public:
    /// Starts the warm-up once per process on a thread of the lowest
    /// priority; later calls do nothing. The store must outlive the process's
    /// parses (the program's one store does).
    static void start(PreferenceStore* store);
    /// For tests and measurements: waits at most `ms` for the warm-up to
    /// end; true when it has ended (false also when it never started).
    static bool waitUntilDone(int ms);
    /// The block the warm-up parses for a country (ISO code; null or
    /// unknown: no country line) and the language of the interface.
    static QString sampleBlock(const QString& countryIso, const QLocale& uiLocale);
    /// The country the user most likely writes from: the settings' language
    /// does not tell it, the system's locale does; Germany without one.
    static QString likelyCountry();
};
