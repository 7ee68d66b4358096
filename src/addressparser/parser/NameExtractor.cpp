#include "NameExtractor.h"

#include "PatternSource.h"
#include "PersonNameParser.h"
#include "ProgressMonitor.h"
#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"

bool NameExtractor::extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                            AddressVO& record, const QString&)
{
    const QString value = extractAfterLabel(text, identifiers, stopIdentifiers);
    if (value.isNull())
        return false;
    auto lines = std::make_shared<TextLines>();
    lines->setLines({value});
    std::shared_ptr<const Regex> pattern;
    try {
        pattern = PatternSource::compiled(QStringLiteral("personName"));
    } catch (const std::exception& e) {
        static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("NameExtractor"));
        LOG->errorWithCause(QStringLiteral("Cannot read the name pattern"), e);
    }
    static const auto monitor = std::make_shared<SimpleProgressMonitor>();
    auto step = pattern ? std::make_shared<PersonNameParser>(monitor, pattern) : std::make_shared<PersonNameParser>(monitor);
    step->setMode(1);
    ParserStep::runWithTimeLimit(lines, step);
    if (!step->isCompleted())
        return false;
    const FirstNameSalutation& name = step->name;
    if (!name.salutationLine().isEmpty())
        record.setSalutation(name.salutationLine());
    if (!name.firstName().isEmpty())
        record.setFirst_Name(name.firstName());
    if (!name.lastName().isEmpty())
        record.setLast_Name(name.lastName());
    return true;
}
