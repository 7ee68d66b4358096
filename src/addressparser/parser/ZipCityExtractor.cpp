#include "ZipCityExtractor.h"

#include "ProgressMonitor.h"
#include "ZipCityRecognizer.h"
#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"

bool ZipCityExtractor::extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                               AddressVO& record, const QString&)
{
    const QString value = extractAfterLabel(text, identifiers, stopIdentifiers);
    if (value.isNull())
        return false;
    auto lines = std::make_shared<TextLines>();
    lines->setLines({value});
    static const auto monitor = std::make_shared<SimpleProgressMonitor>();
    std::shared_ptr<ZipCityRecognizer> step;
    try {
        step = std::make_shared<ZipCityRecognizer>(monitor);
    } catch (const std::exception& e) {
        // An absent ZIP and city pattern leaves the field to the other extractors.
        static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ZipCityExtractor"));
        LOG->errorWithCause(QStringLiteral("Cannot build the ZIP and city step"), e);
        return false;
    }
    ParserStep::runWithTimeLimit(lines, step);
    if (!step->isCompleted())
        return false;
    const ZipCityResult& r = step->result;
    if (record.getZip().isNull())
        record.setZip(r.zip);
    if (record.getCity().isNull())
        record.setCity(r.city);
    if (record.getCountry().isNull())
        record.setCountry(r.country);
    if (record.getState().isNull())
        record.setState(r.state);
    return true;
}
