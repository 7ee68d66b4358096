#pragma once

#include "FieldEntry.h"
#include "util/PartReader.h"

/// A pick-list entry from its attributes "NAME" and "VALUE".
class NameValueElementReader : public PartReader<FieldEntry> {
public:
    FieldEntry read(const Memento& part) override
    {
        return FieldEntry(part.getString(QStringLiteral("NAME")), part.getString(QStringLiteral("VALUE")));
    }
};
