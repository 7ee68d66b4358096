#pragma once

#include <QString>
#include <QStringList>

class TextLines;

/// What a text shows of the country an address belongs to: a line that is a
/// country name, a ZIP code of a shape only one country uses, an
/// international dialling code, the country domain of an e-mail address or
/// web site. The rules of a country's address format are tried only when the
/// text points at that country, so an unrelated number never looks like a
/// foreign ZIP code and a parse tries only a few of the world's rules.
class CountryEvidence {
public:
    /// The countries the lines point at, each once, sorted.
    static QStringList collect(const TextLines& lines);
    static QStringList collect(const QStringList& lineTexts);
    /// The country of a line that is a country name alone; the last comma
    /// part of a one-line address counts too. Null when there is none.
    static QString countryOfLine(const QString& line);
    /// Whether the whole text is a country's name ("Portugal", "대한민국"),
    /// never a company or a person. Two-letter codes do not count.
    static bool isCountryName(const QString& text);
    /// The country of a line that holds nothing but its name: one name
    /// ("Ireland", "Éire", "USA", "UK"), or several names of the same
    /// country between slashes ("Schweiz / Suisse / Svizzera"). Null when
    /// the line holds anything else.
    static QString countryOfNameLine(const QString& line);
    /// The countries named by a line of their own.
    static QStringList namedCountries(const QStringList& lineTexts);
    /// Whether the whole text is a ZIP code of the country's shape.
    static bool fitsZip(const QString& iso, const QString& text);
    /// Whether the whole text is a ZIP code of any country's shape.
    static bool fitsAnyZip(const QString& text);
    /// Whether the whole text has a ZIP shape that only one country uses.
    static bool hasDistinctZipShape(const QString& text);
    /// The countries with a ZIP expression.
    static QStringList zipCountries();

private:
    static QStringList collectAnew(const QStringList& lineTexts);
};
