#pragma once

#include "util/StringConstants.h"

#include <QString>

/// The property names the reader acts on, taken from the program's table of
/// vCard property names (the writer spells them from the same table).
namespace VCardPropertyNames {

/// Positions in StringConstants.
enum Index { N = 0, FN = 1, ADR = 6, TEL = 8, EMAIL = 9, TITLE = 13, ORG = 17, CATEGORIES = 18, URL = 23 };

inline QString of(Index index)
{
    return StringConstants::at(index);
}

} // namespace VCardPropertyNames
