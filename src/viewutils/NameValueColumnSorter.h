#pragma once

#include "viewutils/RowComparator.h"

/// Row comparison of a column sorter: user-defined field definitions (`Definition*`) by name.
/// Generic over the row type so the UI components need not know the record types.
template <typename Definition>
class NameValueColumnSorter : public RowTextComparator<Definition, &RowTexts::name<Definition>> {
};
