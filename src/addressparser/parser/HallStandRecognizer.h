#pragma once

#include "AddressRule.h"
#include "ParserStep.h"
#include "RegexGroupName.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class RuleMatch;

/// An exhibitor's place at a trade fair.
struct HallStandLocation {
    QString hall;
    QString stand;
    bool found = false;
    void setValue(bool value) { found = value; }
};

/// Finds up to two hall and stand locations with the rules of
/// "HALLE_STAND.txt"; the lines of each are classified with code 14.
class HallStandRecognizer : public ParserStep {
public:
    explicit HallStandRecognizer(std::shared_ptr<ProgressMonitor> monitor);

    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("HallStandRecognizer"); }
    static void loadRules();
    virtual bool readWhole(HallStandLocation& location, const RuleMatch& match);
    virtual bool readTwo(HallStandLocation& location, const RegexGroupName& hallGroup, const RegexGroupName& standGroup,
                         const RuleMatch& match);
    /// Hall parts joined by ".", stand parts joined directly.
    virtual bool readParts(HallStandLocation& location, const RuleMatch& match);

    static const std::vector<RegexGroupName>& groupDescriptors();
    static AddressRuleList rules();
    static void setRulesForTesting(AddressRuleList rules);

    std::array<HallStandLocation, 2> locations;
};
