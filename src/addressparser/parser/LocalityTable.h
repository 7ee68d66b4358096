#pragma once

#include <QString>

/// Whether a name is that of some place of the world: a set of hashes of the
/// place names of the locality dictionaries (res/world/localities.bin). A yes
/// is evidence that a text is a city, never a country or its spelling.
class LocalityTable {
public:
    /// The form names are compared in: lower case, without accents, hyphens
    /// and runs of blanks as one blank.
    static QString fold(const QString& name);
    /// True when the folded name is in the table; false for an empty name
    /// or when the table cannot be read.
    static bool isKnownPlace(const QString& name);
    /// A known place that is not also a country's name ("Australia" is a
    /// town too, but after an address it names the country).
    static bool isCityName(const QString& name);
};
