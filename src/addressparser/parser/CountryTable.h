#pragma once

#include <QHash>
#include <QString>

class PackedTable;

/// The process-wide table from country texts (German, English and other
/// European names, short forms, aliases) to ISO 3166 alpha-2 codes. The
/// build makes it from the ISO names table and the locale data and ships it
/// packed; it is searched where it lies.
///
/// Every key is stored in its normalised form (trimmed, blanks as "_",
/// lower case), and every lookup normalises the same way, so "New Zealand",
/// "new_zealand" and " NEW ZEALAND " are one key.
class CountryTable {
public:
    /// The code for a country text, or null for an absent, blank or unknown text.
    static QString getIsoCode(const QString& text);
    static bool isKnownCountry(const QString& text);
    /// The normalised key, or null when the text has none.
    static QString normalisedKey(const QString& text);
    /// Number of keys (loads the table).
    static int size();

    /// The languages whose country-name lists are taken from the locale data.
    static const QStringList& localeLanguages();

    /// The packed table the program reads.
    static constexpr const char* RESOURCE = "orv2/addressparser/parser/res/countries.kvpt";
    /// The whole table, keys normalised, from the ISO names table
    /// (iso_3166.properties) and the locale data; for the build.
    static QHash<QString, QString> build(const QHash<QString, QString>& isoNames);

    /// The code of a name that is known to be a country but has no ISO code.
    static QString unknownCode() { return QStringLiteral("XX"); }
    /// Stores the name's key -> unknownCode() into a table being built. The
    /// shipped table uses it for no name, so no lookup answers "XX".
    static void addUnknownName(QHash<QString, QString>& map, const QString& name);

private:
    static const PackedTable& table();
    static void addAlias(QHash<QString, QString>& map, const QString& name, const QString& code);
    static void addLocaleCountryNames(const QString& language, QHash<QString, QString>& map);
};
