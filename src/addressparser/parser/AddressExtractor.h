#pragma once

#include "FieldExtractor.h"

class AddressRuleRecognizer;

/// A whole address behind a form label: cut into lines automatically and
/// read with the address rules.
class AddressExtractor : public FieldExtractor {
public:
    bool extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                 AddressVO& record, const QString& fieldKey) override;

    /// The rule step's address block into the record (street order, house,
    /// streets, city, ZIP, state and post box where empty; codes replaced).
    static void copyRuleResult(AddressVO& record, const AddressRuleRecognizer& step);
};
