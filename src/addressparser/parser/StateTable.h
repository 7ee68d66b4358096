#pragma once

#include <QHash>
#include <QString>
#include <memory>

/// State abbreviations to full names, one table per country, each loaded
/// once on its first lookup.
class StateTable {
public:
    /// The full name of a state abbreviation ("ca." with "us" gives
    /// "California"); the text as passed when the table does not know it;
    /// null for a blank text or an absent country.
    static QString lookupState(const QString& stateText, const QString& countryIso);
    /// "Region Province" for an Italian province code; the code in upper case
    /// when the tables do not know it.
    static QString italianState(const QString& code);
    /// The province an Italian address names by its code ("BG" gives
    /// "Bergamo", "BZ" the first of its names, "Bolzano"): what such an
    /// address writes as its state. A text that is no code comes back as
    /// written.
    static QString italianProvince(const QString& stateText);
    /// The state as an address of the country writes it, for the record:
    /// the full name of a code, for Italy the province's name.
    static QString stateOfAddress(const QString& stateText, const QString& countryIso);
    /// The cached table of a country (empty when it has no resource).
    static std::shared_ptr<const QHash<QString, QString>> tableForCountry(const QString& countryIso);
    /// Reads a properties resource into the table; a missing one leaves it unchanged.
    static void loadInto(const QString& resourceName, QHash<QString, QString>& table);
};
