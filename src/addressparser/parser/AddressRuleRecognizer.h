#pragma once

#include "AddressRule.h"
#include "ParserStep.h"
#include "RegexGroupName.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class RuleMatch;

/// A street text with its house number.
struct RuleResultHolder {
    QString street;
    QString number;
    QString toString() const;
};

/// Recognises a whole address block at once with the address rules: the best
/// match over the joined unclassified lines gives street, house, ZIP, city,
/// state, country and post box, and its lines become address lines.
class AddressRuleRecognizer : public ParserStep {
public:
    /// No rule countries: every rule is tried.
    AddressRuleRecognizer(std::optional<QStringList> ruleCountries, std::shared_ptr<ProgressMonitor> monitor);

    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("AddressRuleRecognizer"); }
    /// Fills the shared cache from "ADR.txt" (after "extra.dat" of the current
    /// directory) when it is empty.
    static void loadRules();
    virtual void fillResult(RuleMatch& match);

    static const std::vector<RegexGroupName>& groupDescriptors();
    /// Whether a street text begins with a post-box keyword.
    static const Regex& postBoxPattern();
    static AddressRuleList rules();
    /// The generated rules of the world's address formats (none while a
    /// test has set rules of its own).
    static AddressRuleList worldRules();
    /// Test seam: replaces the cache (an empty list makes loadRules read again).
    static void setRulesForTesting(AddressRuleList rules);

    std::optional<QStringList> ruleCountries;
    QStringList groupOrder;
    QString house;
    RuleResultHolder street1;
    RuleResultHolder street2;
    QString city;
    QString zip;
    QString state;
    QString country;
    QString countryIso;
    QString countryIsoHint;
    QString poBoxZip;
    QString poBox;
    QString poBoxCity;

private:
    /// Moves the number that names a numbered road into its street name.
    void keepRouteNumber(const RegexMatch& m);

    bool guessStateOn() const;
};
