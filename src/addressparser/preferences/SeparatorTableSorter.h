#pragma once

#include "viewutils/RowComparator.h"
#include "viewutils/SingleFieldHolder.h"

namespace SeparatorRows {
inline QString value(const SingleFieldHolder& entry)
{
    return entry.getValue();
}
} // namespace SeparatorRows

/// Orders separators by their values, one without value first.
class SeparatorTableSorter : public RowTextComparator<SingleFieldHolder, &SeparatorRows::value> {
};
