#pragma once

#include "RowLabelProvider.h"
#include "SalutationContentProvider.h"

/// The cell texts of the salutation table; no pictures.
class SalutationLabelProvider : public RowLabelProvider<StringPair> {
public:
    SalutationLabelProvider() : RowLabelProvider<StringPair>(&SalutationContentProvider::columnText) {}
};
