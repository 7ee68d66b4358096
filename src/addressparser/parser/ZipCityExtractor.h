#pragma once

#include "FieldExtractor.h"

struct ZipCityResult;

/// ZIP code and city behind a form label, read by the ZIP/city step; fills
/// ZIP, city, country and state where the record has none.
class ZipCityExtractor : public FieldExtractor {
public:
    bool extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                 AddressVO& record, const QString& fieldKey) override;

    /// The step's ZIP, city, country and state into the record, each only
    /// where the record has none.
    static void copyResult(AddressVO& record, const ZipCityResult& result);
};
