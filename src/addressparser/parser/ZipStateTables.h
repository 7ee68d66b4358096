#pragma once

#include <QString>

/// ZIP code -> state for Germany, Switzerland and Austria. Each table is
/// loaded once, on its first lookup.
class ZipStateTables {
public:
    /// "DE", "CH" or "AT" (any case); null for other codes, blank arguments
    /// or a ZIP the tables do not know.
    static QString guessState(const QString& iso, const QString& zip);
    static QString germanState(const QString& zip);
    static QString swissCanton(const QString& zip);
    static QString austrianState(const QString& zip);
};

/// The vehicle-registration code written before a ZIP ("D", "CH", "FL") ->
/// ISO 3166 code.
class ZipPrefixCountryTable {
public:
    /// Null when the table has no entry for the code.
    static QString countryForPrefix(const QString& code);
};
