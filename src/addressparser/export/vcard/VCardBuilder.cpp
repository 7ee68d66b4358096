#include "VCardBuilder.h"

#include "VCardRecord.h"
#include "addressparser/model/AddressVO.h"

namespace {
QString fieldOf(const AddressVO* contact, const char* key)
{
    if (contact == nullptr)
        return QStringLiteral("");
    const QString value = contact->getField(QLatin1String(key));
    return value.isNull() ? QStringLiteral("") : value;
}
} // namespace

void VCardBuilder::fill(VCardRecord& card) const
{
    card.setNamePrefix(fieldOf(m_contact, "AddressVO_Salutation"));
    card.setGivenName(fieldOf(m_contact, "AddressVO_First_Name"));
    card.setFamilyName(fieldOf(m_contact, "AddressVO_Last_Name"));
    card.setOrganisationName(fieldOf(m_contact, "AddressVO_Company"));
    const QString email = fieldOf(m_contact, "AddressVO_Email");
    if (VCardRecord::isFilled(email))
        card.addEmail(email);
}

QString VCardBuilder::buildVCardText() const
{
    VCardRecord card;
    fill(card);
    return card.toVCardText();
}

QString VCardBuilder::buildVCardText(const QDateTime& revision) const
{
    VCardRecord card;
    fill(card);
    return card.toVCardText(revision);
}

QByteArray VCardBuilder::getVCardBytes() const
{
    return buildVCardText().toUtf8();
}
