#pragma once

#include "viewutils/RowComparator.h"

/// Rows compared by one flag: equal flags are equal, an unset flag first.
template <typename Row, bool (Row::*Flag)() const>
class FlagComparator : public RowComparator {
public:
    int compareRows(const QVariant& e1, const QVariant& e2) const override
    {
        const Row* a = RowElement::rowOf<Row>(e1, "table row");
        const Row* b = RowElement::rowOf<Row>(e2, "table row");
        const int fa = a && (a->*Flag)() ? 1 : 0;
        const int fb = b && (b->*Flag)() ? 1 : 0;
        return fa - fb;
    }
};
