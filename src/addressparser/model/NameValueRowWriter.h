#pragma once

#include "FieldEntry.h"
#include "util/PartWriter.h"

/// Writes a pick-list entry as the attributes "NAME" and "VALUE".
class NameValueRowWriter : public PartWriter<FieldEntry> {
public:
    void write(Memento& part, const FieldEntry& value) override
    {
        part.putString(QStringLiteral("NAME"), value.getName());
        part.putString(QStringLiteral("VALUE"), value.getValue());
    }
};
