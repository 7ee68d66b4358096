/*
 * Fills one address record by running the inherited recognition stages in a fixed order for
 * German, Austrian and Swiss input. Nearly every stage sits behind a preference switch, and the
 * steps written out here read the shared record with field() and change it through setField() or
 * m_record. The company stage runs in three passes spread over the sequence. The country is sought
 * from dialling code and domains before a state is guessed, because that guess needs the ISO code.
 */
#include "GermanAddressParser.h"

#include "addressparser/model/AddressVO.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

using namespace Qt::Literals::StringLiterals;

void GermanAddressParser::runStages()
{
    beginStages();
    if (isOn(u"parser.phone.active"_s))
        parsePhones();
    if (isOn(u"parser.name.active"_s))
        parseName();
    if (isOn(u"parser.company.active"_s))
        parseCompany(1);
    if (isOn(u"parser.address.active"_s)) {
        parseAddressByRules({QStringLiteral("DE"), QStringLiteral("AT"), QStringLiteral("CH"), QStringLiteral("G")});
        parseCountryTokens();
    }
    if (isOn(u"parser.email.active"_s))
        parseEmails();
    if (isOn(u"parser.url.active"_s))
        parseWebSite(1);
    if (isOn(u"parser.address.active"_s))
        parseZipCity();
    if (isOn(u"parser.company.active"_s))
        parseCompany(2);

    // The post-box city only stands in for a missing one. The test is for null, so a City that is
    // set but empty blocks the fall-back, and a city already in the record by now wins.
    if (field(u"AddressVO_City"_s).isNull() && !field(u"AddressVO_PostfachCity"_s).isNull())
        setField(u"AddressVO_City"_s, field(u"AddressVO_PostfachCity"_s));
    if (field(u"AddressVO_Country"_s).isNull() && !field(u"AddressVO_PostfachCountryISO"_s).isNull())
        setField(u"AddressVO_CountryISO"_s, field(u"AddressVO_PostfachCountryISO"_s));
    if (field(u"AddressVO_Country"_s).isNull() && !field(u"AddressVO_PostfachCountry"_s).isNull())
        m_record->setCountry(field(u"AddressVO_PostfachCountry"_s));

    if (isOn(u"parser.address.active"_s)) {
        parseStreet();
        parseCountryTokens();
    }
    if (isOn(u"parser.phone.active"_s))
        parsePhonesSecondPass();
    if (isOn(u"parser.name.active"_s))
        parseNameWithCompany();
    if (isOn(u"parser.job_title.active"_s))
        parseJobTitle();
    if (isOn(u"parser.address.active"_s))
        parseStreetAgain();
    if (isOn(u"parser.company.active"_s))
        parseCompany(3);
    if (isOn(u"parser.address.active"_s)) {
        // These run before the five-digit ZIP check below, which assumes Germany only while both
        // country fields are still null.
        countryFromDiallingCode();
        countryFromWebDomain(2);
        countryFromWebDomain(1);
        countryFromEmailDomain();
    }
    parseWebFormFields();
    // With no country known, the ZIP "80331" has five characters and yields "Deutschland", while
    // "1010" has four and leaves the country open.
    if (isOn(u"parser.address.active"_s) && field(u"AddressVO_State"_s).isNull() &&
        !field(u"AddressVO_Zip"_s).isNull()) {
        // Germany only when nothing else named a country: a dialling code or
        // a domain may have found Austria for a five-digit ZIP already.
        if (field(u"AddressVO_Country"_s).isNull() && field(u"AddressVO_CountryISO"_s).isNull() &&
            field(u"AddressVO_Zip"_s).size() == 5)
            m_record->setCountry(QStringLiteral("Deutschland"));
        // A record whose CountryISO is still null at this point gets no state, whatever its ZIP.
        if (PreferenceStoreFile::getPreferenceStore()->getBoolean(QStringLiteral("parser.guess.state")) &&
            !field(u"AddressVO_CountryISO"_s).isNull())
            setField(u"AddressVO_State"_s, guessState(field(u"AddressVO_Zip"_s), field(u"AddressVO_CountryISO"_s)));
    }

    clearFieldRepeatingCountry(true);
    finishStages();
}
