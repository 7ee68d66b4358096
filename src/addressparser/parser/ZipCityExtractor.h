#pragma once

#include "FieldExtractor.h"

/// ZIP code and city behind a form label, read by the ZIP/city step; fills
/// ZIP, city, country and state where the record has none.
class ZipCityExtractor : public FieldExtractor {
public:
    bool extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                 AddressVO& record, const QString& fieldKey) override;
};
