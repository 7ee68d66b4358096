#pragma once

#include "viewutils/ListContentProvider.h"
#include "viewutils/TripleHolder.h"

/// The rows of the three-column mapping tables: the text of column 0, the
/// chosen entry of column 1 ("" when none) and the text of column 2.
class TableHelperContentProvider : public ListContentProvider<TripleHolder> {
public:
    explicit TableHelperContentProvider(QObject* parent = nullptr) : ListContentProvider<TripleHolder>(3, parent) {}

protected:
    QString cellText(const TripleHolder& row, int column) const override;
};
