#include "ParseController.h"

#include "AddressParserBase.h"
#include "InputPartSplitter.h"
#include "ParserFactory.h"
#include "ProgressMonitor.h"
#include "addressparser/model/AddressFormatter.h"
#include "addressparser/model/AddressVO.h"
#include "util/AssertUtil.h"

void ParseController::prepareInput(AddressVO* record)
{
    AssertUtil::isNotNull(record, QStringLiteral("record"));
    record->setRawInputText(record->getInputText());
    const QStringList parts = InputPartSplitter::split(record->getInputText(), m_preferenceStore);
    record->setLines(parts);
    record->setInputText(parts.isEmpty() ? QStringLiteral("") : parts.join(QLatin1Char('\n')));
}

void ParseController::run(AddressVO* record, std::shared_ptr<ProgressMonitor> monitor)
{
    AssertUtil::isNotNull(record, QStringLiteral("record"));
    record->setSchema({});
    prepareInput(record);
    if (monitor && monitor->isCanceled())
        return;
    std::unique_ptr<AddressTextParser> parser = ParserFactory::createParser(m_preferenceStore);
    parser->parse(std::move(monitor), m_preferenceStore, record);
    if (!m_applyFormats || !m_preferenceStore)
        return;
    AddressFormatter::formatRecord(*m_preferenceStore, *record);
}
