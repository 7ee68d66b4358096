#pragma once

#include "PackedTable.h"

#include <QString>
#include <memory>

/// The first names with their gender ("m", "w", "u" for both), from
/// "names.properties", which the build packs into a sorted flat table.
class FirstNameTable {
public:
    /// "ae", "oe", "ue" as the umlauts they stand for in a name written in
    /// plain letters.
    static QString withUmlauts(const QString& lowerCaseName);
    static constexpr const char* RESOURCE = "orv2/addressparser/parser/res/names.kvpt";

    /// The raw value for a lower-case name, or null.
    static QString getGender(const QString& lowerCaseName);
    /// The raw table value for a first name as written: looked up whole,
    /// then without accents, then by its first part ("Jan-Hendrik"); null
    /// when none is known.
    static QString genderOf(const QString& firstName);
    /// "M", "W" (or "U") for a first name, null for an empty or unknown one.
    static QString getGenderOfFirstName(const QString& firstName);
    static QString maleSalutation(const QString& language);
    static QString femaleSalutation(const QString& language);
    static QString salutationForFirstName(const QString& firstName, const QString& language);
    static bool isKnownFirstName(const QString& firstName);
    /// Trimmed, letters only, lower case; null when nothing remains.
    static QString normalize(const QString& firstName);

    /// Attached on first use, then kept for the process.
    static std::shared_ptr<const PackedTable> names();

private:
    /// genderOf without its memory of recent answers.
    static QString lookUpGender(const QString& firstName);
};
