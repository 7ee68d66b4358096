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

void InternationalAddressParser::runStages()
{
    m_record->setSuppressionFlag(false);
    m_lines = std::make_shared<TextLines>();
    m_lines->setLines(m_record->getLines());

    if (isOn("parser.tax_parser.active")) {
        parseVatId();
        parseRegisterNumber();
    }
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

    const QString country = field("AddressVO_Country");
    if (!country.isNull()) {
        if (field("AddressVO_First_Name").isNull() && !field("AddressVO_Last_Name").isNull() &&
            field("AddressVO_Last_Name") == country)
            setField("AddressVO_Last_Name", QStringLiteral(""));
        else if (!field("AddressVO_Company").isNull() && field("AddressVO_Company") == country)
            setField("AddressVO_Company", QStringLiteral(""));
    }
    if (isOn("parser.address.active") && isOn("parser.guess.state") && field("AddressVO_State").isNull() &&
        !field("AddressVO_Zip").isNull() && !field("AddressVO_CountryISO").isNull())
        setField("AddressVO_State", guessState(field("AddressVO_Zip"), field("AddressVO_CountryISO")));
    completeCountryName();
    if (isOn("parser.tax_parser.active"))
        guessCourtFromCity();
    m_record->setTextLines(m_lines);
    m_record->setSuppressionFlag(true);
}
