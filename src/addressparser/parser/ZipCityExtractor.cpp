/*
 * Cuts the value behind a form label out of the text, runs a fresh ZIP/city step on it and copies
 * the step's result into the record. When there is no value, or the step cannot be built or run,
 * it returns false and leaves the record alone.
 */
#include "ZipCityExtractor.h"

#include "ZipCityRecognizer.h"
#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"

bool ZipCityExtractor::extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                               AddressVO& record, const QString&)
{
    const QString value = extractAfterLabel(text, identifiers, stopIdentifiers);
    if (value.isNull())
        return false;
    std::shared_ptr<ZipCityRecognizer> step;
    try {
        step = std::make_shared<ZipCityRecognizer>(quietMonitor());
    } catch (const std::exception& e) {
        // An absent ZIP and city pattern leaves the field to the other extractors.
        static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ZipCityExtractor"));
        LOG->errorWithCause(QStringLiteral("Cannot build the ZIP and city step"), e);
        return false;
    }
    if (!runStepOnValue(value, step))
        return false;
    // True is returned even if the record already had all four fields and nothing was copied.
    copyResult(record, step->result);
    return true;
}

void ZipCityExtractor::copyResult(AddressVO& record, const ZipCityResult& result)
{
    // Only null counts as missing, so an empty string is kept. Each field is decided by itself.
    if (record.getZip().isNull())
        record.setZip(result.zip);
    if (record.getCity().isNull())
        record.setCity(result.city);
    if (record.getCountry().isNull())
        record.setCountry(result.country);
    if (record.getState().isNull())
        record.setState(result.state);
}
