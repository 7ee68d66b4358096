#pragma once

/// The switches of the extra input pages, as the import settings store them
/// (boolean, "true" switches a page on). The import preference page edits
/// the KlickTel switch (Raw or KlickTel CD); the others are set by hand.
namespace ImportPreferenceKeys {
inline constexpr const char* IMPORT_KLICKTEL_ENABLED = "IMPORT_KLICKTEL_ENABLED";
inline constexpr const char* IMPORT_VCARD_ENABLED = "IMPORT_VCARD_ENABLED";
inline constexpr const char* IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED =
    "IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED";
inline constexpr const char* IMPORT_CPD_EXHIBITOR_LIST_ENABLED = "IMPORT_CPD_EXHIBITOR_LIST_ENABLED";
} // namespace ImportPreferenceKeys
