#pragma once

#include "viewutils/RowComparator.h"

/// Row comparison of a column sorter: user-defined field definitions (`Definition*`) by their value (the pattern).
/// Generic over the row type so the UI components need not know the record types.
template <typename Definition>
class CompareToColumnSorter : public RowTextComparator<Definition, &RowTexts::value<Definition>> {
};
