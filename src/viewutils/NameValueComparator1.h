#pragma once

#include "viewutils/RowComparator.h"

/// Row comparison of a column sorter: name/value table rows (`Entry*`, e.g. FieldEntry) by name.
/// Generic over the row type so the UI components need not know the record types.
template <typename Entry>
class NameValueComparator1 : public RowTextComparator<Entry, &RowTexts::name<Entry>> {
};
