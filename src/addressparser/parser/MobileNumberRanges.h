#pragma once

#include <QString>
#include <QStringList>

/// The leading digits of mobile numbers per country, for the numbering plans
/// where mobile and fixed-line ranges do not overlap. A number written
/// internationally is checked after its dialling code; a number written
/// nationally only against the countries the text points at, since "06 ..."
/// is a French mobile but a fixed line in Hesse.
class MobileNumberRanges {
public:
    /// "+43 664 ...", "0033 (0)6 ...", "++49 171 ...": the national part lies
    /// in a mobile range of the country of the dialling code.
    static bool isInternationalMobile(const QString& number);
    /// A nationally written number ("06 72 18 44 91", "348 612 0744") in a
    /// mobile range of one of the countries (ISO codes; "UK" counts as GB).
    static bool isNationalMobile(const QString& number, const QStringList& countries);
};
