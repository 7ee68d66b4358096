#pragma once

#include "addressparser/export/FieldAutoMapper.h"

/// The export's database mapping guesses its columns' contact fields with
/// the web-form keywords (Extractor::autoMap), all names in one call.
class ExtractorFieldAutoMapper : public FieldAutoMapper {
public:
    QStringList autoMap(const QStringList& names) override;
};
