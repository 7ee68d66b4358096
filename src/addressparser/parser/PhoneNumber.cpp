#include "PhoneNumber.h"

#include "util/JavaString.h"

namespace {
QString part(const QString& s)
{
    const QString t = JavaString::trim(s);
    return t.isEmpty() ? QString() : t;
}
} // namespace

PhoneNumber::PhoneNumber(const QString& rawText, const QString& countryCode, const QString& areaCode,
                         const QString& subscriberNumber)
    : m_rawText(part(rawText)), m_countryCode(part(countryCode)), m_areaCode(part(areaCode)),
      m_subscriberNumber(part(subscriberNumber))
{
}

QString PhoneNumber::toString() const
{
    if (!isSplit())
        return m_rawText;
    QString out;
    if (!m_countryCode.isNull())
        out += m_countryCode + QLatin1Char(' ');
    if (!m_areaCode.isNull())
        out += m_areaCode + QLatin1Char(' ');
    return out + m_subscriberNumber;
}
