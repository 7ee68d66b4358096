#pragma once

#include "viewutils/RowComparator.h"

/// Row comparison of a column sorter: name/value table rows (`Entry*`, e.g. FieldEntry) by value.
/// Generic over the row type so the UI components need not know the record types.
template <typename Entry>
class NameValueComparator2 : public RowTextComparator<Entry, &RowTexts::value<Entry>> {
};
