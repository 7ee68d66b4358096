/*
 * Passes all names together, so repeats can take fallback fields.
 */
#include "ExtractorFieldAutoMapper.h"

#include "Extractor.h"

QStringList ExtractorFieldAutoMapper::autoMap(const QStringList& names)
{
    return Extractor::autoMapNames(names);
}
