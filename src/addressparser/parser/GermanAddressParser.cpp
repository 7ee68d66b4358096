#include "GermanAddressParser.h"

#include "addressparser/model/AddressVO.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

void GermanAddressParser::runStages()
{
    beginStages();
    if (isOn("parser.phone.active"))
        parsePhones();
    if (isOn("parser.name.active"))
        parseName();
    if (isOn("parser.company.active"))
        parseCompany(1);
    if (isOn("parser.address.active")) {
        parseAddressByRules({QStringLiteral("DE"), QStringLiteral("AT"), QStringLiteral("CH"), QStringLiteral("G")});
        parseCountryTokens();
    }
    if (isOn("parser.email.active"))
        parseEmails();
    if (isOn("parser.url.active"))
        parseWebSite(1);
    if (isOn("parser.address.active"))
        parseZipCity();
    if (isOn("parser.company.active"))
        parseCompany(2);

    if (field("AddressVO_City").isNull() && !field("AddressVO_PostfachCity").isNull())
        setField("AddressVO_City", field("AddressVO_PostfachCity"));
    if (field("AddressVO_Country").isNull() && !field("AddressVO_PostfachCountryISO").isNull())
        setField("AddressVO_CountryISO", field("AddressVO_PostfachCountryISO"));
    if (field("AddressVO_Country").isNull() && !field("AddressVO_PostfachCountry").isNull())
        m_record->setCountry(field("AddressVO_PostfachCountry"));

    if (isOn("parser.address.active")) {
        parseStreet();
        parseCountryTokens();
    }
    if (isOn("parser.phone.active"))
        parsePhonesSecondPass();
    if (isOn("parser.name.active"))
        parseNameWithCompany();
    if (isOn("parser.job_title.active"))
        parseJobTitle();
    if (isOn("parser.address.active"))
        parseStreetAgain();
    if (isOn("parser.company.active"))
        parseCompany(3);
    if (isOn("parser.address.active")) {
        countryFromDiallingCode();
        countryFromWebDomain(2);
        countryFromWebDomain(1);
        countryFromEmailDomain();
    }
    parseWebFormFields();
    if (isOn("parser.address.active") && field("AddressVO_State").isNull() && !field("AddressVO_Zip").isNull()) {
        // Germany only when nothing else named a country: a dialling code or
        // a domain may have found Austria for a five-digit ZIP already.
        if (field("AddressVO_Country").isNull() && field("AddressVO_CountryISO").isNull() &&
            field("AddressVO_Zip").size() == 5)
            m_record->setCountry(QStringLiteral("Deutschland"));
        if (PreferenceStoreFile::getPreferenceStore()->getBoolean(QStringLiteral("parser.guess.state")) &&
            !field("AddressVO_CountryISO").isNull())
            setField("AddressVO_State", guessState(field("AddressVO_Zip"), field("AddressVO_CountryISO")));
    }

    clearFieldRepeatingCountry(true);
    finishStages();
}
