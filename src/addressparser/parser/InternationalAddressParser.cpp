/*
 * Runs the inherited stages in the order for addresses of any country, with the company sought
 * before the name. The address rules get an empty country list, and unlike the German sequence no
 * country is assumed from the length of a ZIP. Countries from dialling code, e-mail and web
 * domains come late, and the state guess follows them because it needs the ISO code. Failures of
 * the sequence are logged.
 */
#include "InternationalAddressParser.h"

#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"
#include "util/ExceptionTextHelper.h"
#include "util/PreferenceStore.h"

using namespace Qt::Literals::StringLiterals;

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("InternationalAddressParser"));
    return LOG;
}
} // namespace

void InternationalAddressParser::sequenceFailed(const std::exception* error)
{
    // The pointer may be null; then there is no cause to add and only the bare message is logged.
    if (error)
        log()->errorWithCause(QStringLiteral("Error while parsing: "), *error);
    else
        log()->error(QStringLiteral("Error while parsing: "));
}

QString InternationalAddressParser::guessStateFromZip() const
{
    if (!m_record)
        return QString();
    // This lookup takes the ISO code first and the ZIP second, the reverse of the guessState()
    // call in runStages(). Both are strings, so the compiler would not notice a swap.
    return m_zipTables.guessState(field(u"AddressVO_CountryISO"_s), field(u"AddressVO_Zip"_s));
}

void InternationalAddressParser::runStages()
{
    beginStages();
    if (isOn(u"parser.phone.active"_s))
        parsePhones();
    if (isOn(u"parser.company.active"_s))
        parseCompany(1);
    if (isOn(u"parser.name.active"_s))
        parseName();
    if (isOn(u"parser.job_title.active"_s))
        parseJobTitle();
    if (isOn(u"parser.email.active"_s))
        parseEmails();
    if (isOn(u"parser.url.active"_s))
        parseWebSite(2);
    if (isOn(u"parser.address.active"_s)) {
        parseAddressByRules({});
        parseCountryTokens();
    }
    if (isOn(u"parser.company.active"_s))
        parseCompany(2);
    if (isOn(u"parser.phone.active"_s))
        parsePhonesSecondPass();
    if (isOn(u"parser.name.active"_s))
        parseNameWithCompany();
    if (isOn(u"parser.job_title.active"_s))
        parseJobTitle();
    if (isOn(u"parser.company.active"_s))
        parseCompany(3);
    if (isOn(u"parser.address.active"_s))
        countryFromDiallingCode();
    // The web site stage ran with mode 2 further up. This run with mode 1 comes before the domain
    // steps below.
    if (isOn(u"parser.url.active"_s))
        parseWebSite(1);
    if (isOn(u"parser.address.active"_s)) {
        countryFromEmailDomain();
        countryFromWebDomain(2);
        countryFromWebDomain(1);
    }
    parseWebFormFields();

    clearFieldRepeatingCountry(false);
    // A state already in the record is never overwritten, and the guess needs both ZIP and ISO
    // code.
    if (isOn(u"parser.address.active"_s) && isOn(u"parser.guess.state"_s) && field(u"AddressVO_State"_s).isNull() &&
        !field(u"AddressVO_Zip"_s).isNull() && !field(u"AddressVO_CountryISO"_s).isNull())
        setField(u"AddressVO_State"_s, guessState(field(u"AddressVO_Zip"_s), field(u"AddressVO_CountryISO"_s)));
    finishStages();
}
