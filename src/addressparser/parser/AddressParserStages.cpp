#include "AddressParserStages.h"

#include "CommercialRegisterRecognizer.h"
#include "VatIdRecognizer.h"
#include "addressparser/model/AddressVO.h"
#include "util/PreferenceStore.h"

void AddressParserStages::parse(std::shared_ptr<ProgressMonitor> monitor, PreferenceStore* preferenceStore,
                                AddressVO* record)
{
    m_monitor = std::move(monitor);
    m_preferenceStore = preferenceStore;
    m_record = record;
    try {
        runStages();
    } catch (const std::exception& e) {
        sequenceFailed(&e);
    } catch (...) {
        sequenceFailed(nullptr);
    }
}

bool AddressParserStages::isOn(const char* key) const
{
    return m_preferenceStore && m_preferenceStore->getBoolean(QLatin1String(key));
}

QString AddressParserStages::field(const char* id) const
{
    return m_record->getField(QLatin1String(id));
}

void AddressParserStages::setField(const char* id, const QString& value)
{
    m_record->setField(value, QLatin1String(id));
}

void AddressParserStages::parseVatId()
{
    runStage([this] { return std::make_shared<VatIdRecognizer>(m_monitor); },
             [this](ParserStep& step) { setField("AddressVO_UST_NR", static_cast<VatIdRecognizer&>(step).result); });
}

void AddressParserStages::parseRegisterNumber()
{
    runStage([this] { return std::make_shared<CommercialRegisterRecognizer>(m_monitor); },
             [this](ParserStep& step) {
                 const CommercialRegisterEntry& entry = static_cast<CommercialRegisterRecognizer&>(step).entry;
                 setField("AddressVO_Amtsgericht", entry.getCourt());
                 setField("AddressVO_HandelsRegisterNr", entry.getRegisterNumber());
             });
}

void AddressParserStages::guessCourtFromCity()
{
    const QString city = field("AddressVO_City");
    if (field("AddressVO_HandelsRegisterNr").isNull() || !field("AddressVO_Amtsgericht").isNull() ||
        field("AddressVO_CountryISO") != QLatin1String("DE") || city.isNull() ||
        !CommercialRegisterRecognizer::isCourtTown(city))
        return;
    setField("AddressVO_Amtsgericht", city);
}

QString AddressParserStages::guessState(const QString&, const QString&)
{
    return QString();
}

void AddressParserStages::parseName() {}
void AddressParserStages::parseNameWithCompany() {}
void AddressParserStages::parseCompany(int) {}
void AddressParserStages::parseJobTitle() {}
void AddressParserStages::parseEmails() {}
void AddressParserStages::parseWebSite(int) {}
void AddressParserStages::countryFromEmailDomain() {}
void AddressParserStages::countryFromWebDomain(int) {}
