#include "CompanyPassMode.h"

const CompanyPassMode CompanyPassMode::BY_PATTERN{1};
const CompanyPassMode CompanyPassMode::BY_HINTS{2};
const CompanyPassMode CompanyPassMode::BY_POSITION{3};

const CompanyPassMode* CompanyPassMode::of(int value)
{
    switch (value) {
    case 1: return &BY_PATTERN;
    case 2: return &BY_HINTS;
    case 3: return &BY_POSITION;
    default: return nullptr;
    }
}
