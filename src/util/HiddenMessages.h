#pragma once

#include <QLocale>
#include <QString>

/// Texts of the two enciphered bundles "e" (English) and "g" (German),
/// shipped as resources ":/e.properties" and ":/g.properties" whose values
/// are hidden literals. The bundle is chosen once, on first use.
class HiddenMessages {
public:
    /// The deciphered text; "!" + key + "!" when the key is missing or its
    /// value cannot be deciphered.
    static QString getString(const QString& key);
    /// "g" for the language "de" or the countries DE, CH, AT, LI; else "e".
    static QString bundleNameFor(const QLocale& locale);
};
