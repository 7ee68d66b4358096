/*
 * Carries a record to and from key/value XML through a hash whose keys are mostly the record's own
 * field ids. Writing leaves null values out, and reading sends each entry back through the
 * record's setters, so a missing key ends as an absent field. The country code has no entry of its
 * own, because setCountry derives it again from the name.
 */
#include "AddressXmlCodec.h"

#include "AddressVO.h"
#include "util/KeyValueXmlStore.h"

namespace {
const char* const kPlainKeys[] = {
    "AddressVO_Salutation", "AddressVO_First_Name", "AddressVO_Last_Name", "AddressVO_Company",
    "AddressVO_Job_Title", "AddressVO_street1HouseNumber", "AddressVO_street2HouseNumber", "AddressVO_Zip",
    "AddressVO_City", "AddressVO_State", "AddressVO_Postfach", "AddressVO_PostfachCity",
    "AddressVO_PostfachCountry", "AddressVO_PostfachCountryISO", "AddressVO_PostfachZip", "AddressVO_Email",
    "AddressVO_Email_2", "AddressVO_Phone_2", "AddressVO_Mobile", "AddressVO_Phone",
    "AddressVO_Pager", "AddressVO_Web_Site", "AddressVO_Fax",
};
const QString kStreet1 = QStringLiteral("AddressVO_street1");
const QString kStreet2 = QStringLiteral("AddressVO_street2");
const QString kCountry = QStringLiteral("AddressVO_Country");
const QString kDesc = QStringLiteral("_desc");
// Carries the input text, not the buffer that getUnparsedData returns.
const QString kUnparsed = QStringLiteral("_unparsed");
} // namespace

QString AddressXmlCodec::toXml(const AddressVO& record)
{
    QHash<QString, QString> map;
    auto put = [&map](const QString& key, const QString& value) {
        if (!value.isNull())
            map.insert(key, value);
    };
    for (const char* key : kPlainKeys)
        put(QLatin1String(key), record.getField(QLatin1String(key)));
    // The house has no key of its own. What getHouseAndStreet1 returns is stored under the street
    // key, and reading puts it all into street 1, leaving House absent.
    put(kStreet1, record.getHouseAndStreet1());
    put(kStreet2, record.getStreet2());
    put(kCountry, record.getCountry());
    put(kDesc, record.getSourceText());
    put(kUnparsed, record.getInputText());
    return KeyValueXmlStore::toXml(map);
}

std::unique_ptr<AddressVO> AddressXmlCodec::fromXml(const QString& text)
{
    auto record = std::make_unique<AddressVO>();
    const QHash<QString, QString> map = KeyValueXmlStore::parse(text);
    // An empty map yields a fresh record, never a null pointer.
    if (map.isEmpty())
        return record;
    for (const char* key : kPlainKeys)
        record->setField(map.value(QLatin1String(key)), QLatin1String(key));
    record->setStreet1(map.value(kStreet1));
    record->setStreet2(map.value(kStreet2));
    record->setCountry(map.value(kCountry));
    record->setSourceText(map.value(kDesc));
    record->setInputText(map.value(kUnparsed));
    return record;
}
