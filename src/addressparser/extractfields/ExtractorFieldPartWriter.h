#pragma once

#include "util/PartWriter.h"

class ExtractorField;

/// Fills one "part" from a field: its id as "addressModelField" and one
/// "identifier" child per label.
class ExtractorFieldPartWriter : public PartWriter<ExtractorField*> {
public:
    void write(Memento& part, ExtractorField* const& field) override;
};
