/*
 * Cuts out the text behind a name label, lets a PersonNameParser step take it apart and copies the
 * parts into the record. When no value is found or the step fails, the record stays as it was.
 */
#include "NameExtractor.h"

#include "PatternSource.h"
#include "PersonNameParser.h"
#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"

bool NameExtractor::extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                            AddressVO& record, const QString&)
{
    const QString value = extractAfterLabel(text, identifiers, stopIdentifiers);
    if (value.isNull())
        return false;
    std::shared_ptr<const Regex> pattern;
    try {
        pattern = PatternSource::compiled(QStringLiteral("personName"));
    } catch (const std::exception& e) {
        static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("NameExtractor"));
        LOG->errorWithCause(QStringLiteral("Cannot read the name pattern"), e);
    }
    // A pattern that cannot be read does not end the extraction; the step is then built without
    // one.
    auto step = pattern ? std::make_shared<PersonNameParser>(quietMonitor(), pattern)
                        : std::make_shared<PersonNameParser>(quietMonitor());
    step->setMode(1);
    if (!runStepOnValue(value, step))
        return false;
    const FirstNameSalutation& name = step->name;
    // Empty parts are skipped so that they do not overwrite what the record already holds; the
    // result is true even if all three are empty.
    if (!name.salutationLine().isEmpty())
        record.setSalutation(name.salutationLine());
    if (!name.firstName().isEmpty())
        record.setFirst_Name(name.firstName());
    if (!name.lastName().isEmpty())
        record.setLast_Name(name.lastName());
    return true;
}
