#pragma once

#include "AddressRule.h"
#include "RegexGroupName.h"
#include "RuleToken.h"
#include "util/Regex.h"

#include <QString>
#include <memory>
#include <vector>

/// The first match of one rule in one text, scored by the weights of the
/// named groups it filled.
class RuleMatch {
public:
    RuleMatch(const RegexMatch& matcher, std::shared_ptr<const AddressRule> rule,
              const std::vector<RegexGroupName>& groupDescriptors);
    virtual ~RuleMatch() = default;

    virtual QString toString() const;
    /// The sum of the weights of the present groups, computed once.
    virtual int getScore();
    virtual const AddressRule& getRule() const { return *m_rule; }
    virtual const RuleToken& getSpan() const { return m_span; }
    /// 1 when this match ranks below the other (lower score, or the same score
    /// and shorter), -1 when above, 0 when both score and length are equal,
    /// so any sort over matches is a strict weak order; the earlier of two
    /// equal matches keeps its place.
    virtual int compareTo(RuleMatch& other);
    virtual const RegexMatch& getMatcher() const { return m_matcher; }

    /// The descriptors, in their order, whose group the rule defines and whose
    /// capture is not blank.
    static std::vector<RegexGroupName> collectPresentGroups(const RegexMatch& matcher, const AddressRule& rule,
                                                            const std::vector<RegexGroupName>& descriptors);

    int length() const { return m_length; }
    const std::vector<RegexGroupName>& presentGroups() const { return m_presentGroups; }
    std::shared_ptr<const AddressRule> rulePtr() const { return m_rule; }

private:
    std::shared_ptr<const AddressRule> m_rule;
    RegexMatch m_matcher;
    int m_length = 0;
    std::vector<RegexGroupName> m_presentGroups;
    RuleToken m_span;
    int m_score = -1;
};
