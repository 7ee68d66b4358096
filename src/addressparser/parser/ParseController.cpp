/*
 * Takes a record from its input text to finished fields. The text is cut and split into lines, a
 * parser from the factory fills the record, plausibility rules go over the result, and formatting
 * comes last if wanted. The record is changed in place, so each stage builds on what the one
 * before it stored.
 */
#include "ParseController.h"

#include "AddressParserBase.h"
#include "FieldPlausibility.h"
#include "InputPartSplitter.h"
#include "ParserFactory.h"
#include "ProgressMonitor.h"
#include "addressparser/model/AddressFormatter.h"
#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"
#include "util/AssertUtil.h"
#include "util/Regex.h"

QString ParseController::boundedText(const QString& text)
{
    if (text.size() <= kMaxParsedLength)
        return text;
    const qsizetype lineEnd = text.lastIndexOf(QLatin1Char('\n'), kMaxParsedLength - 1);
    // The line break itself is left out. Without one, or with one only at index 0, the cut falls
    // at the limit.
    qsizetype end = lineEnd > 0 ? lineEnd : kMaxParsedLength;
    // A cut between the two halves of a surrogate pair would leave half a character at the end.
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

void ParseController::prepareInput(AddressVO* record)
{
    AssertUtil::isNotNull(record, QStringLiteral("record"));
    // Must come before setInputText below, which replaces the input with the cut and split text.
    record->setRawInputText(record->getInputText());
    const QString text = boundedText(record->getInputText());
    if (text.size() < record->getInputText().size()) {
        static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ParseController"));
        LOG->warn(QStringLiteral("Input of %1 characters cut to %2 for parsing")
                      .arg(record->getInputText().size())
                      .arg(text.size()));
    }
    const QStringList parts = InputPartSplitter::split(text, m_preferenceStore);
    record->setLines(parts);
    record->setInputText(parts.isEmpty() ? QStringLiteral("") : parts.join(QLatin1Char('\n')));
}

void ParseController::run(AddressVO* record, std::shared_ptr<ProgressMonitor> monitor, const ParseRunOptions& options)
{
    AssertUtil::isNotNull(record, QStringLiteral("record"));
    Regex::beginRound();
    record->setSchema({});
    prepareInput(record);
    if (monitor && monitor->isCanceled())
        return;
    std::unique_ptr<AddressTextParser> parser = ParserFactory::createParser(m_preferenceStore);
    parser->parse(std::move(monitor), m_preferenceStore, record);
    FieldPlausibility::apply(*record);
    if (!options.applyFormats || !m_preferenceStore)
        return;
    AddressFormatter::formatRecord(*m_preferenceStore, *record);
}
