// The address-block stages of the parser variants: rules, post box, ZIP and
// city, street and the country line.
#include "AddressParserStages.h"

#include "AddressExtractor.h"
#include "AddressRuleRecognizer.h"
#include "CountryNameMatcher.h"
#include "CountryTable.h"
#include "CountryTokenRecognizer.h"
#include "DiallingCodeCountryRecognizer.h"
#include "EmailRecognizer.h"
#include "PostBoxRecognizer.h"
#include "StreetRecognizer.h"
#include "ZipCityExtractor.h"
#include "ZipCityRecognizer.h"
#include "addressparser/model/AddressVO.h"

namespace {

void copyStreets(AddressVO& record, const StreetRecognizer& step)
{
    if (record.getHouseAndStreet1().isNull()) {
        record.setStreet1(step.street1Result.street);
        record.setstreet1HouseNumber(step.street1Result.houseNumber);
    }
    if (record.getStreet2().isNull()) {
        record.setStreet2(step.street2Result.street);
        record.setstreet2HouseNumber(step.street2Result.houseNumber);
    }
}

} // namespace

void AddressParserStages::parsePostBox()
{
    if (!m_record || (!m_record->getPostfach().isNull() && !m_record->getPostfachZip().isNull() &&
                      !m_record->getPostfachCity().isNull()))
        return;
    runStage([this] { return std::make_shared<PostBoxRecognizer>(m_monitor); },
             [this](ParserStep& s) {
                 auto& step = static_cast<PostBoxRecognizer&>(s);
                 AddressVO& r = *m_record;
                 if (r.getPostfach().isNull())
                     r.setPostfach(step.poBox);
                 if (r.getPostfachZip().isNull())
                     r.setPostfachZip(step.poZip);
                 if (r.getPostfachCity().isNull()) {
                     r.setPostfachCity(step.poCity);
                     m_postBoxState = step.poState;
                 }
                 if (!r.getPostfachCountry().isNull())
                     return;
                 r.setPostfachCountry(step.poCountry);
                 // A code the record already holds stays when the match has none.
                 if (!step.poCountryIso.isNull())
                     r.setPostfachCountryISO(step.poCountryIso);
             });
}

void AddressParserStages::parseAddressByRules(const QStringList& ruleCountries)
{
    if (!m_record || !m_lines || isCanceled())
        return;
    parsePostBox();
    std::optional<QStringList> countries;
    if (!ruleCountries.isEmpty())
        countries = ruleCountries;
    const bool completed = runStage(
        [this, countries] { return std::make_shared<AddressRuleRecognizer>(countries, m_monitor); },
        [this](ParserStep& s) {
            auto& step = static_cast<AddressRuleRecognizer&>(s);
            AddressExtractor::copyRuleResult(*m_record, step);
            if (!step.country.isNull() && !CountryTable::getIsoCode(step.country).isNull())
                m_record->setCountry(step.country);
        });
    AddressVO& r = *m_record;
    if (!completed) {
        parsePostBox();
        parseZipCity();
        parseStreet();
        if (r.getHouseAndStreet1().isNull())
            parseStreetAgain();
    }
    if (r.getPostfach().isNull())
        parsePostBox();
    if (r.getCity().isNull() && !r.getPostfachCity().isNull()) {
        r.setCity(r.getPostfachCity());
        // The box's ZIP line was the only one ("Street 8 / Postfach 217 /
        // 9001 Town"): a city without its ZIP would be half an address.
        if (r.getZip().isNull())
            r.setZip(r.getPostfachZip());
        if (r.getState().isNull() && !m_postBoxState.isNull())
            r.setState(m_postBoxState);
    }
    if (r.getCountryISO().isNull() && !r.getPostfachCountryISO().isNull())
        r.setCountryISO(r.getPostfachCountryISO());
    if (r.getCountry().isNull() && !r.getPostfachCountry().isNull())
        r.setCountry(r.getPostfachCountry());
    if (r.getCountry().isNull() && !r.getCountryISO().isNull())
        r.setCountry(CountryNameMatcher::displayNameForIso(r.getCountryISO(),
                                                           CountryNameMatcher::uiLocale(m_preferenceStore)));
}

void AddressParserStages::parseCountryTokens()
{
    if (!m_record)
        return;
    // The rule stage names the country of a code it found in the interface
    // language; a country the text itself writes ("Nederland", "Ireland")
    // takes that place.
    const QString iso = m_record->getCountryISO();
    const QString country = m_record->getCountry();
    const bool derived = !country.isNull() && !iso.isNull() &&
                         country == CountryNameMatcher::displayNameForIso(iso, CountryNameMatcher::uiLocale(m_preferenceStore));
    if (!country.isNull() && !derived)
        return;
    // What the later country stages will conclude from the phone numbers
    // and the e-mail address vouches for a country line already here.
    QStringList evidence;
    for (const QString& code :
         {iso, m_record->getField(QStringLiteral("AddressVO_CountryISO_hint")),
          DiallingCodeCountryRecognizer::countryOfNumber(m_record->getField(QStringLiteral("AddressVO_Phone"))),
          DiallingCodeCountryRecognizer::countryOfNumber(m_record->getField(QStringLiteral("AddressVO_Mobile"))),
          DiallingCodeCountryRecognizer::countryOfNumber(m_record->getField(QStringLiteral("AddressVO_Fax"))),
          EmailRecognizer::countryOfEmail(m_record->getField(QStringLiteral("AddressVO_Email")))})
        if (!code.isEmpty())
            evidence.append(code);
    runStage(
        [this, evidence] {
            auto step = std::make_shared<CountryTokenRecognizer>(m_monitor);
            step->knownIsos = evidence;
            return step;
        },
        [this, derived](ParserStep& s) {
            const auto& step = static_cast<CountryTokenRecognizer&>(s);
            const QString found = step.country;
            if (!derived || !found.isNull())
                m_record->setCountry(found);
            // the line names the country, so its code follows it, also where
            // the rules had settled on another one
            if (!found.isNull() && !step.countryIso.isNull())
                m_record->setCountryISO(step.countryIso);
        });
}

void AddressParserStages::parseZipCity()
{
    if (!m_record)
        return;
    runStage(
        [this] {
            auto step = std::make_shared<ZipCityRecognizer>(m_monitor);
            step->result.country = m_record->getCountry();
            step->recordCountry = m_record->getCountry();
            return step;
        },
        [this](ParserStep& s) { ZipCityExtractor::copyResult(*m_record, static_cast<ZipCityRecognizer&>(s).result); });
}

void AddressParserStages::parseStreet()
{
    if (!m_record || !m_record->getHouseAndStreet1().isNull())
        return;
    // Each pass is a stage of its own: a first pass given up by the time
    // limit may still run, so nothing of it is used and the second pass
    // starts afresh on the restored copy, sharing neither its lines nor its
    // results. Only the second pass's outcome decides.
    std::shared_ptr<StreetRecognizer> first;
    const bool firstDone = runStage(
        [this, &first] {
            first = std::make_shared<StreetRecognizer>(m_monitor);
            return first;
        },
        [](ParserStep&) {});
    runStage(
        [this, &first, firstDone] {
            auto second = std::make_shared<StreetRecognizer>(m_monitor);
            if (firstDone) {
                second->street1Result = first->street1Result;
                second->street2Result = first->street2Result;
            }
            return second;
        },
        [this](ParserStep& s) { copyStreets(*m_record, static_cast<StreetRecognizer&>(s)); });
}

void AddressParserStages::parseStreetAgain()
{
    if (!m_record || !m_record->getHouseAndStreet1().isNull())
        return;
    runStage(
        [this] {
            auto step = std::make_shared<StreetRecognizer>(m_monitor);
            step->setMode(1);
            return step;
        },
        [this](ParserStep& s) { copyStreets(*m_record, static_cast<StreetRecognizer&>(s)); });
}

void AddressParserStages::runStreetStep(const std::shared_ptr<StreetRecognizer>& step)
{
    if (!m_record || !step)
        return;
    runStage([step] { return step; },
             [this](ParserStep& s) { copyStreets(*m_record, static_cast<StreetRecognizer&>(s)); });
}
