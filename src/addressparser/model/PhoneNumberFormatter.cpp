/*
 * Turns a parameter text into layout settings and uses them to rebuild a telephone number from the
 * parts the installed splitter returns. Settings are written under the mutex and read through
 * snapshot(), so formatting works on one consistent copy without holding the lock. A value that
 * can't be split passes through unchanged.
 */
#include "PhoneNumberFormatter.h"

#include "ParserServices.h"
#include "util/JavaString.h"

namespace {
// Reads a mode between 0 and max; anything else becomes 0, so with max 4 the field "5" gives 0.
int parseMode(const QString& field, int max)
{
    // toInt() would accept surrounding whitespace, so this check is what makes " 2" count as 0.
    for (QChar c : field) {
        if (c.unicode() <= ' ')
            return 0;
    }
    bool ok = false;
    const int v = field.toInt(&ok, 10);
    return ok && v >= 0 && v <= max ? v : 0;
}

// Mode 1 writes a plus prefix, mode 2 a "00" prefix, mode 3 no prefix, and mode 0 keeps the code
// as it is. "0049" becomes "+49", "0049" and "49" respectively.
QString rewriteCountry(const QString& code, int mode)
{
    switch (mode) {
    case 1:
        if (code.startsWith(QLatin1Char('+')))
            return code;
        if (code.startsWith(QLatin1String("00")))
            return QLatin1Char('+') + code.mid(2);
        return QLatin1Char('+') + code;
    case 2:
        if (code.startsWith(QLatin1String("00")))
            return code;
        // The double plus has to be tested before the single one, otherwise "++49" would become
        // "00+49" instead of "0049". Mode 3 depends on the same order.
        if (code.startsWith(QLatin1String("++")))
            return QStringLiteral("00") + code.mid(2);
        if (code.startsWith(QLatin1Char('+')))
            return QStringLiteral("00") + code.mid(1);
        return QStringLiteral("00") + code;
    case 3:
        if (code.startsWith(QLatin1String("00")))
            return code.mid(2);
        if (code.startsWith(QLatin1String("++")))
            return code.mid(2);
        if (code.startsWith(QLatin1Char('+')))
            return code.mid(1);
        return code;
    default:
        return code;
    }
}

// With a country code present, "089" becomes "89" in mode 1, "(89)" in mode 2, "(0)89" in mode 3
// and "(089)" in mode 4. Modes 3 and 4 ignore hasCountry; without a country code, modes 1 and 2
// keep the zero.
QString rewriteArea(const QString& area, int mode, bool hasCountry)
{
    switch (mode) {
    case 1:
        if (hasCountry && area.length() > 1 && area.startsWith(QLatin1Char('0')))
            return area.mid(1);
        return area;
    case 2: {
        // A single character is left alone, so the area code "0" is not stripped down to nothing.
        if (area.length() == 1 || area.startsWith(QLatin1Char('(')))
            return area;
        QString a = area;
        if (hasCountry && a.startsWith(QLatin1Char('0')))
            a = a.mid(1);
        // Only an area that was already empty is still empty here; the check avoids printing "()".
        return a.isEmpty() ? a : QLatin1Char('(') + a + QLatin1Char(')');
    }
    case 3:
        if (area.startsWith(QLatin1Char('(')))
            return area;
        if (area.startsWith(QLatin1Char('0')) && area.length() > 1)
            return QStringLiteral("(0)") + area.mid(1);
        return area;
    case 4:
        if (area.startsWith(QLatin1Char('(')))
            return area;
        return QLatin1Char('(') + area + QLatin1Char(')');
    default:
        return area;
    }
}
} // namespace

// Copies the whole struct under the lock, so the fields of one result belong together.
PhoneNumberFormatter::Params PhoneNumberFormatter::snapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_params;
}

// Each getter takes its own snapshot, so two calls in a row may see different parameter sets.
int PhoneNumberFormatter::getCountryCodeMode() const { return snapshot().countryCodeMode; }
int PhoneNumberFormatter::getAreaCodeMode() const { return snapshot().areaCodeMode; }
int PhoneNumberFormatter::getSeparatorMode() const { return snapshot().separatorMode; }
bool PhoneNumberFormatter::isUseDefaultCountryCode() const { return snapshot().useDefaultCountryCode; }
QString PhoneNumberFormatter::getDefaultCountryCode() const { return snapshot().defaultCountryCode; }

void PhoneNumberFormatter::setParameter(const QString& parameter)
{
    const QString text = JavaString::trim(parameter);
    // A blank parameter leaves the current settings untouched rather than resetting them.
    if (text.isEmpty())
        return;
    // Empty fields are dropped and later ones move up: "1;;2" sets country mode 1 and area mode 2,
    // and leaves the separator mode as it was.
    const QStringList fields = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (fields.size() > 0)
        m_params.countryCodeMode = parseMode(fields.at(0), 3);
    if (fields.size() > 1)
        m_params.areaCodeMode = parseMode(fields.at(1), 4);
    if (fields.size() > 2)
        m_params.separatorMode = parseMode(fields.at(2), 2);
    // The default code needs all five fields; with fewer, it is switched off and cleared.
    if (fields.size() >= 5) {
        m_params.useDefaultCountryCode = fields.at(3).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        m_params.defaultCountryCode = fields.at(4);
    } else {
        m_params.useDefaultCountryCode = false;
        m_params.defaultCountryCode = QString();
    }
}

// With modes 1, 1 and 1, the parts "0049", "089" and "1234" give "+49 89/1234".
QString PhoneNumberFormatter::format(const QString& value, const AddressVO&) const
{
    if (value.isNull())
        return value;
    const PhoneSplit split = ParserServices::splitPhoneNumber(value);
    if (!split.hasParts())
        return value;
    const Params p = snapshot();
    QString country;
    // The default code is inserted exactly as configured; rewriteCountry() applies only to a code
    // found in the number.
    if (split.countryCode.isNull())
        country = p.useDefaultCountryCode ? p.defaultCountryCode : QString();
    else
        country = rewriteCountry(split.countryCode, p.countryCodeMode);
    // A default code counts here too, so it also makes area modes 1 and 2 drop the leading zero.
    const bool hasCountry = !country.isNull();
    const QString area = split.areaCode.isNull() ? QString() : rewriteArea(split.areaCode, p.areaCodeMode, hasCountry);

    QString out = QStringLiteral("");
    if (hasCountry)
        out += country + QLatin1Char(' ');
    if (!area.isNull()) {
        static const char* const kSeparators[] = {" ", "/", "-"};
        // The index stays in range because separatorMode is either its initial 0 or a parseMode()
        // result of at most 2.
        out += area + QLatin1String(kSeparators[p.separatorMode]);
    }
    out += split.subscriberNumber;
    return out;
}
