/*
 * Tells mobile numbers by comparing their leading digits, kept as text so that zeros survive, with
 * one constant table. An international number brings its country along as a dialling code, which
 * is cut off before the range is compared. A national number is tried only against the countries
 * the caller names, and there the trunk and, where the table gives one, the length must fit as
 * well.
 */
#include "MobileNumberRanges.h"

#include "util/JavaString.h"

namespace {
struct MobileRange {
    const char* iso;
    const char* country;  // dialling code
    const char* trunk;    // what a national number starts with before the range
    // Read for national numbers only. France has 10, the trunk zero included: "06 72 18 44 91".
    int nationalDigits;   // digits of a national mobile number with its trunk; 0: not checked
    const char* leads;    // alternatives separated by '|'
};

// Sources: the national numbering plans as the regulators publish them.
// Only ranges that no fixed line of the same country shares are listed.
constexpr MobileRange kRanges[] = {
    {"DE", "49", "0", 0, "15|16|17"},
    {"AT", "43", "0", 0, "650|655|660|661|663|664|665|666|667|668|669|67|68|69"},
    {"CH", "41", "0", 10, "75|76|77|78|79"},
    {"LI", "423", "", 7, "6|7"},
    {"FR", "33", "0", 10, "6|7"},
    {"GB", "44", "0", 11, "71|72|73|74|75|77|78|79"},
    {"IE", "353", "0", 10, "83|85|86|87|89"},
    {"NL", "31", "0", 10, "6"},
    {"BE", "32", "0", 10, "45|46|47|48|49"},
    {"LU", "352", "", 9, "621|628|661|668|691|698"},
    {"IT", "39", "", 0, "3"},
    {"ES", "34", "", 9, "6|7"},
    {"PT", "351", "", 9, "91|92|93|96"},
    {"CZ", "420", "", 9, "60|70|72|73|77|79"},
    {"SK", "421", "0", 10, "9"},
    {"PL", "48", "", 9, "45|50|51|53|57|60|66|69|72|73|78|79|88"},
    {"HU", "36", "06", 11, "20|30|31|50|70"},
    {"SE", "46", "0", 10, "70|72|73|76|79"},
    {"NO", "47", "", 8, "4|9"},
    {"FI", "358", "0", 0, "4|50"},
    {"EE", "372", "", 0, "5"},
    {"GR", "30", "", 10, "69"},
    {"TR", "90", "0", 11, "5"},
    {"RO", "40", "0", 10, "7"},
    {"HR", "385", "0", 0, "9"},
    {"SI", "386", "0", 9, "30|31|40|41|51|64|68|69|70|71"},
    {"IL", "972", "0", 10, "5"},
    {"AU", "61", "0", 10, "4"},
    {"NZ", "64", "0", 0, "2"},
    {"JP", "81", "0", 11, "70|80|90"},
    {"ZA", "27", "0", 10, "60|61|62|63|71|72|73|74|76|78|79|81|82|83|84"},
    {"SG", "65", "", 8, "8|9"},
    {"HK", "852", "", 8, "5|6|9"},
    {"IN", "91", "0", 0, "6|7|8|9"},
    {"CN", "86", "", 11, "13|14|15|16|17|18|19"},
};

QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

// A plain prefix test, so the order of the alternatives does not matter and they may differ in
// length, as in "4|50".
bool startsWithLead(const QString& digits, const char* leads)
{
    for (const QString& lead : QString::fromLatin1(leads).split(QLatin1Char('|')))
        if (digits.startsWith(lead))
            return true;
    return false;
}

// The digits of an internationally written number, without prefix and
// bracketed trunk zero; empty for a national number.
QString internationalDigits(const QString& number)
{
    qsizetype i = 0;
    if (number.startsWith(QLatin1String("++")) || number.startsWith(QLatin1String("00")) ||
        number.startsWith(QLatin1String("(+")))
        i = 2;
    else if (number.startsWith(QLatin1Char('+')))
        i = 1;
    else
        return QString();
    QString digits;
    QString rest = number.mid(i);
    // The bracketed zero must go before digits are collected: "+43 (0)664 ..." has to give
    // "43664...", as "430664..." would miss the lead 664.
    rest.replace(QLatin1String("(0)"), QLatin1String(" ")).replace(QLatin1String("[0]"), QLatin1String(" "));
    // Usual separators are skipped and the first other character ends the number, so the digits of
    // an extension after "ext." are not added.
    for (const QChar c : rest) {
        if (c.isDigit())
            digits += c;
        else if (!(c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.') ||
                   c == QLatin1Char('(') || c == QLatin1Char(')')))
            break;
    }
    return digits;
}
} // namespace

bool MobileNumberRanges::isInternationalMobile(const QString& number)
{
    const QString digits = internationalDigits(JavaString::trim(number));
    // The dialling code counts towards these eight digits; the empty result for a national number
    // ends here too.
    if (digits.size() < 8)
        return false;
    for (const MobileRange& range : kRanges) {
        const QLatin1String country(range.country);
        // "+43 664 1234567" arrives as "436641234567"; after "43" the rest starts with 664, a lead
        // of AT.
        if (digits.startsWith(country) && startsWithLead(digits.mid(country.size()), range.leads))
            return true;
    }
    return false;
}

bool MobileNumberRanges::isNationalMobile(const QString& number, const QStringList& countries)
{
    const QString t = JavaString::trim(number);
    // International forms are refused here, because their dialling code would be compared as if it
    // were a trunk or a range.
    if (t.isEmpty() || t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1String("00")) ||
        t.startsWith(QLatin1String("(+")))
        return false;
    const QString digits = digitsOf(t);
    if (digits.size() < 7)
        return false;
    for (const MobileRange& range : kRanges) {
        const QLatin1String iso(range.iso);
        const bool named = countries.contains(iso) || (iso == QLatin1String("GB") && countries.contains(QStringLiteral("UK")));
        if (!named)
            continue;
        const QLatin1String trunk(range.trunk);
        // An empty trunk passes every number. For HU the trunk is "06", so "06 20 123 4567" is
        // compared from "20" on.
        if (!digits.startsWith(trunk))
            continue;
        // A misfit rules out this country only and the loop goes on: "348 612 0744" has 10 digits,
        // not the 9 of ES, but passes for IT, whose length is not checked.
        if (range.nationalDigits > 0 && digits.size() != range.nationalDigits)
            continue;
        if (startsWithLead(digits.mid(trunk.size()), range.leads))
            return true;
    }
    return false;
}
