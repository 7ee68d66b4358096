/*
 * Turns the extractor number of a form field into a new object that the caller owns; an unknown
 * number throws, so the result is never null.
 */
#include "ExtractorFactory.h"

#include "FieldExtractor.h"
#include "NameExtractor.h"
#include "StreetExtractor.h"
#include "util/KvException.h"

std::unique_ptr<FieldExtractor> ExtractorFactory::create(int id)
{
    switch (id) {
    case 1:
        return std::make_unique<ValueExtractor>();
    case 2:
        return std::make_unique<NameExtractor>();
    case 3:
        return std::make_unique<StreetExtractor>();
    default:
        throw IllegalArgumentException(QStringLiteral("Unknown extractorID"));
    }
}
