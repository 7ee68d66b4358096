#pragma once

#include "RowLabelProvider.h"
#include "SeparatorListContentProvider.h"

/// The cell texts of the separator table; no pictures.
class SeparatorLabelProvider : public RowLabelProvider<SingleFieldHolder> {
public:
    SeparatorLabelProvider() : RowLabelProvider<SingleFieldHolder>(&SeparatorListContentProvider::columnText) {}
};
