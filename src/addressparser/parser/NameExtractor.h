#pragma once

#include "FieldExtractor.h"

/// A person's name behind a form label, split by the name step into
/// salutation, first and last name (each written when found).
class NameExtractor : public FieldExtractor {
public:
    bool extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                 AddressVO& record, const QString& fieldKey) override;
};
