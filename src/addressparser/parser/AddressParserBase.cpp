/*
 * Holds the working lines of one parse and runs recognition steps on them, one stage at a time.
 * beginParse must come first, since it sets the record and lines the stages use. A stage hands
 * runStage one function that builds a step and one that copies its results; the record changes
 * only in the copy. The country name methods work on the record alone and need no step.
 */
#include "AddressParserBase.h"

#include "CountryNameMatcher.h"
#include "CountryTable.h"
#include "DiallingCodeCountryRecognizer.h"
#include "PhoneRecognizer.h"
#include "addressparser/model/AddressVO.h"
#include "util/ErrorLog.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"

#include <array>

namespace {
const QString kPhone = QStringLiteral("AddressVO_Phone");
const QString kPhone2 = QStringLiteral("AddressVO_Phone_2");
const QString kMobile = QStringLiteral("AddressVO_Mobile");
const QString kFax = QStringLiteral("AddressVO_Fax");
const QString kPager = QStringLiteral("AddressVO_Pager");
const QString kCountry = QStringLiteral("AddressVO_Country");
const QString kCountryIso = QStringLiteral("AddressVO_CountryISO");
const QString kCountryIsoHint = QStringLiteral("AddressVO_CountryISO_hint");

/// The record's phone fields beside the step's slots that fill them, in the
/// order the fields are written.
template <typename Step>
auto phoneSlots(Step& step)
{
    // Pairs of pointers, so one table serves both directions: a const step is read by
    // copyPhoneFields, a mutable one is filled beforehand by parsePhonesSecondPass.
    return std::array{std::pair{&kPhone, &step.phone}, std::pair{&kPhone2, &step.phone2},
                      std::pair{&kMobile, &step.mobile}, std::pair{&kFax, &step.fax}, std::pair{&kPager, &step.pager}};
}

/// The country in the language of the user interface when the country table
/// knows it, otherwise as it stands.
QString countryInUiLanguage(const QString& country, const QLocale& locale)
{
    // A display name equal to the code tells the reader nothing new, so the text then stays as it
    // was written.
    const QString code = CountryTable::getIsoCode(country);
    if (!code.isNull()) {
        const QString name = CountryNameMatcher::displayNameForIso(code, locale);
        if (!name.isNull() && name != code)
            return name;
    }
    return country;
}
} // namespace

void AddressParserBase::beginParse(std::shared_ptr<ProgressMonitor> monitor, PreferenceStore* preferenceStore,
                                   AddressVO* record)
{
    m_monitor = std::move(monitor);
    m_preferenceStore = preferenceStore;
    m_record = record;
    // A fresh list for each parse; without a record it stays empty but not null, so runStage still
    // gets past its check for lines.
    m_lines = std::make_shared<TextLines>();
    if (record)
        m_lines->setLines(record->getLines());
}

bool AddressParserBase::runStage(const std::function<std::shared_ptr<ParserStep>()>& build,
                                 const std::function<void(ParserStep&)>& copy)
{
    if (isCanceled() || !m_lines)
        return false;
    std::shared_ptr<TextLines> snapshot;
    try {
        // The copy is taken before the step can touch the lines. It reuses the storage of the last
        // unneeded snapshot, which is moved out here and so cannot be handed out twice.
        snapshot = m_lines->cloneReusing(std::move(m_spareLines));
        std::shared_ptr<ParserStep> step = build();
        if (!step) {
            m_lines = snapshot;
            return false;
        }
        step->setRecord(m_record);
        try {
            ParserStep::runWithTimeLimit(m_lines, step);
        } catch (const std::exception& e) {
            // An exception from the run is only logged; whether the step completed decides below
            // if its results count.
            ErrorLog::logException(e);
        }
        if (step->isCompleted()) {
            // The snapshot is given up only after the copy returns. If the copy throws, the outer
            // handler still has it and restores the lines, though fields already written to the
            // record stay.
            copy(*step);
            // No step saw the snapshot: the next stage refills it.
            m_spareLines = std::move(snapshot);
            return true;
        }
        // The abandoned worker keeps the old list; the parse goes on with a
        // copy no worker holds.
        m_lines = snapshot;
    } catch (...) {
        if (snapshot)
            m_lines = snapshot;
    }
    return false;
}

void AddressParserBase::copyPhoneFields(const PhoneRecognizer& step)
{
    for (const auto& [key, slot] : phoneSlots(step)) {
        // Only null fields are written, so an earlier value wins over the step's; an empty slot
        // writes a null text.
        if (m_record->getField(*key).isNull())
            m_record->setField(*slot ? (*slot)->toString() : QString(), *key);
    }
}

void AddressParserBase::parsePhones()
{
    runStage(
        [this] {
            auto step = std::make_shared<PhoneRecognizer>(m_monitor);
            step->setMode(1);
            return step;
        },
        [this](ParserStep& step) { copyPhoneFields(static_cast<PhoneRecognizer&>(step)); });
}

void AddressParserBase::parsePhonesSecondPass()
{
    runStage(
        [this] {
            auto step = std::make_shared<PhoneRecognizer>(m_monitor);
            step->setMode(2);
            // The numbers the record already holds are put into the new step's slots, so the
            // second pass starts from what is known instead of from nothing.
            for (const auto& [key, slot] : phoneSlots(*step)) {
                const QString value = m_record->getField(*key);
                if (!value.isNull())
                    *slot = PhoneNumber(value);
            }
            return step;
        },
        [this](ParserStep& step) { copyPhoneFields(static_cast<PhoneRecognizer&>(step)); });
}

void AddressParserBase::countryFromDiallingCode()
{
    // A country code already in the record outranks one derived from a dialling code.
    if (!m_record || !m_record->getField(kCountryIso).isNull())
        return;
    runStage(
        [this] {
            auto step = std::make_shared<DiallingCodeCountryRecognizer>(m_monitor);
            step->setSourceRecord(m_record);
            return step;
        },
        [this](ParserStep& step) {
            m_record->setField(static_cast<DiallingCodeCountryRecognizer&>(step).countryIso(), kCountryIso);
        });
}

void AddressParserBase::completeCountryName()
{
    if (!m_record)
        return;
    const QLocale locale = CountryNameMatcher::uiLocale(m_preferenceStore);
    // The firm code is tried first and the hint only if the country is still null afterwards.
    // Names filled here do not depend on the translation switch tested below.
    if (m_record->getField(kCountry).isNull() && !m_record->getField(kCountryIso).isNull())
        m_record->setCountry(CountryNameMatcher::displayNameForIso(m_record->getField(kCountryIso), locale));
    if (m_record->getField(kCountry).isNull() && !m_record->getField(kCountryIsoHint).isNull())
        m_record->setCountry(CountryNameMatcher::displayNameForIso(m_record->getField(kCountryIsoHint), locale));
    if (!m_preferenceStore || !m_preferenceStore->getBoolean(QStringLiteral("parser.translate_countries")))
        return;
    const QString iso = m_record->getField(kCountryIso);
    if (!iso.isNull()) {
        const QString name = CountryNameMatcher::displayNameForIso(iso, locale);
        if (name != iso) {
            m_record->setCountry(name);
            return;
        }
    }
    // Reached when there is no code or the code has no name of its own; the country's written text
    // is then looked up instead.
    const QString country = m_record->getField(kCountry);
    if (!country.isNull())
        m_record->setCountry(countryInUiLanguage(country, locale));
}

void AddressParserBase::countryNameForIso()
{
    if (!m_record)
        return;
    // Unlike completeCountryName, this replaces a country already present, asks no preference and
    // ignores the hint.
    const QLocale locale = CountryNameMatcher::uiLocale(m_preferenceStore);
    const QString iso = m_record->getField(kCountryIso);
    if (!iso.isNull()) {
        const QString name = JavaString::trim(CountryNameMatcher::displayNameForIso(iso, locale));
        if (!name.isEmpty() && name != iso) {
            m_record->setCountry(name);
            return;
        }
    }
    const QString country = m_record->getField(kCountry);
    if (!country.isNull())
        m_record->setCountry(countryInUiLanguage(JavaString::trim(country), locale));
}
