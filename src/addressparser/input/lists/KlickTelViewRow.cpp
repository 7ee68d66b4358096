/*
 * Normalizes the fields of a directory line as they are set: a blank value is stored as null, so
 * readers can use isNull() to ask whether a field is there.
 */
#include "KlickTelViewRow.h"

#include "ListTableText.h"

void KlickTelViewRow::setName(const QString& name)
{
    m_name = ListTableText::trimToNone(name);
}

void KlickTelViewRow::setStreet(const QString& street)
{
    m_street = ListTableText::trimToNone(street);
}

void KlickTelViewRow::setCity(const QString& city)
{
    m_city = ListTableText::trimToNone(city);
    // The dots are replaced after trimming, and a missing city stays null: "1.115 Berlin" is
    // stored as "10115 Berlin".
    if (!m_city.isNull())
        m_city.replace(QLatin1Char('.'), QLatin1Char('0'));
}

void KlickTelViewRow::setPhone(const QString& phone)
{
    m_phone = ListTableText::trimToNone(phone);
}
