#include "InternationalAddressParser.h"

#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"
#include "util/ExceptionTextHelper.h"
#include "util/PreferenceStore.h"

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("InternationalAddressParser"));
    return LOG;
}
} // namespace

void InternationalAddressParser::sequenceFailed(const std::exception* error)
{
    if (error)
        log()->errorWithCause(QStringLiteral("Error while parsing: "), *error);
    else
        log()->error(QStringLiteral("Error while parsing: "));
}

QString InternationalAddressParser::guessStateFromZip() const
{
    if (!m_record)
        return QString();
    return m_zipTables.guessState(field("AddressVO_CountryISO"), field("AddressVO_Zip"));
}

void InternationalAddressParser::runStages()
{
    beginStages();
    if (isOn("parser.phone.active"))
        parsePhones();
    if (isOn("parser.company.active"))
        parseCompany(1);
    if (isOn("parser.name.active"))
        parseName();
    if (isOn("parser.job_title.active"))
        parseJobTitle();
    if (isOn("parser.email.active"))
        parseEmails();
    if (isOn("parser.url.active"))
        parseWebSite(2);
    if (isOn("parser.address.active")) {
        parseAddressByRules({});
        parseCountryTokens();
    }
    if (isOn("parser.company.active"))
        parseCompany(2);
    if (isOn("parser.phone.active"))
        parsePhonesSecondPass();
    if (isOn("parser.name.active"))
        parseNameWithCompany();
    if (isOn("parser.job_title.active"))
        parseJobTitle();
    if (isOn("parser.company.active"))
        parseCompany(3);
    if (isOn("parser.address.active"))
        countryFromDiallingCode();
    if (isOn("parser.url.active"))
        parseWebSite(1);
    if (isOn("parser.address.active")) {
        countryFromEmailDomain();
        countryFromWebDomain(2);
        countryFromWebDomain(1);
    }
    parseWebFormFields();

    clearFieldRepeatingCountry(false);
    if (isOn("parser.address.active") && isOn("parser.guess.state") && field("AddressVO_State").isNull() &&
        !field("AddressVO_Zip").isNull() && !field("AddressVO_CountryISO").isNull())
        setField("AddressVO_State", guessState(field("AddressVO_Zip"), field("AddressVO_CountryISO")));
    finishStages();
}
