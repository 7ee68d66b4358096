/*
 * Trims each part of a phone text and holds a blank one as null, so that the null test on the
 * subscriber number decides between printing the parts and printing the raw text.
 */
#include "PhoneNumber.h"

#include "util/StringUtil.h"

PhoneNumber::PhoneNumber(const QString& rawText, const QString& countryCode, const QString& areaCode,
                         const QString& subscriberNumber)
    : m_rawText(StringUtil::trimToNull(rawText)), m_countryCode(StringUtil::trimToNull(countryCode)),
      m_areaCode(StringUtil::trimToNull(areaCode)), m_subscriberNumber(StringUtil::trimToNull(subscriberNumber))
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
