#pragma once

#include "AddressRule.h"
#include "FieldExtractor.h"
#include "RegexGroupName.h"

#include <vector>

/// A street with its house number behind a form label: the best of five
/// street rules decides. "AddressVO_Street1_With_Number" fills street 1,
/// any other key street 2.
class StreetExtractor : public FieldExtractor {
public:
    bool extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                 AddressVO& record, const QString& fieldKey) override;

    static const std::vector<RegexGroupName>& streetGroups();
    static const AddressRuleList& streetRules();
    /// The rule text with the street and number sub-patterns put in.
    static QString expandMacros(const QString& ruleText);
};
