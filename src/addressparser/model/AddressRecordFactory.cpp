/*
 * Puts the whole text, unsplit, into a single joiner and passes ownership of it to the caller.
 */
#include "AddressRecordFactory.h"

#include "LineJoiner.h"

std::vector<std::unique_ptr<LineJoiner>> AddressRecordFactory::create(const QString& text)
{
    std::vector<std::unique_ptr<LineJoiner>> result;
    auto joiner = std::make_unique<LineJoiner>();
    joiner->setInputText(text);
    result.push_back(std::move(joiner));
    return result;
}
