#pragma once

#include <QString>

class PreferenceStore;

/// Links of the web map service: one address on the map, or the route from
/// a start to a destination. An address is four optional parts (street,
/// city, state, country); absent (null) parts are left out.
class MapLinkBuilder {
public:
    /// German umlauts and sharp s as two letters ("ä" "ae", "ß" "ss"); null stays null.
    static QString transliterate(const QString& text);
    /// The parts joined by "," (no blanks added), transliterated and URL-escaped.
    static QString encodeAddress(const QString& street, const QString& city, const QString& state,
                                 const QString& country);

    static QString searchLink(const PreferenceStore& store, const QString& street, const QString& city,
                              const QString& state, const QString& country);
    static QString routeLink(const PreferenceStore& store, const QString& startStreet, const QString& startCity,
                             const QString& startState, const QString& startCountry, const QString& street,
                             const QString& city, const QString& state, const QString& country);

    /// Build the link and open it in the browser; a browser that does not
    /// start is logged only.
    static void openSearchLink(const PreferenceStore& store, const QString& street, const QString& city,
                               const QString& state, const QString& country);
    static void openRouteLink(const PreferenceStore& store, const QString& startStreet, const QString& startCity,
                              const QString& startState, const QString& startCountry, const QString& street,
                              const QString& city, const QString& state, const QString& country);
};
