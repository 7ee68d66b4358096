#pragma once

#include "RuleMatch.h"

#include <memory>
#include <vector>

/// Gathers what each rule found in a text and keeps track of the strongest hit.
class RuleFieldCollector {
public:
    explicit RuleFieldCollector(std::vector<RegexGroupName> groupDescriptors)
        : m_groupDescriptors(std::move(groupDescriptors))
    {
    }

    /// Best match first; equal matches keep the order they were added in.
    std::vector<std::shared_ptr<RuleMatch>> getSortedMatches();
    /// Adds the match the matcher has just found; returns the best so far.
    std::shared_ptr<RuleMatch> add(const RegexMatch& matcher, std::shared_ptr<const AddressRule> rule);
    std::shared_ptr<RuleMatch> getBest() const { return m_best; }
    static int compare(RuleMatch& a, RuleMatch& b) { return a.compareTo(b); }

    /// Takes `match` as the new best when there is none or it ranks above.
    static bool isBetter(const std::shared_ptr<RuleMatch>& best, const std::shared_ptr<RuleMatch>& match)
    {
        return !best || best->compareTo(*match) == 1;
    }

private:
    std::vector<RegexGroupName> m_groupDescriptors;
    std::vector<std::shared_ptr<RuleMatch>> m_matches;
    std::shared_ptr<RuleMatch> m_best;
};

/// Orders two matches for a sort: true when a ranks strictly above b.
class TypedComparator {
public:
    bool operator()(const std::shared_ptr<RuleMatch>& a, const std::shared_ptr<RuleMatch>& b) const
    {
        return compare(a.get(), b.get()) < 0;
    }
    /// Throws IllegalArgumentException for a missing match.
    static int compare(RuleMatch* x, RuleMatch* y);
};

class RuleMatchCollector {
public:
    /// One search per rule, in list order; every match goes to the collector.
    static RuleFieldCollector collect(const AddressRuleList& rules, const std::vector<RegexGroupName>& groupDescriptors,
                                      const QString& text, const StopCondition* stop);
    /// The match collect() would rank best, without searching the rules that
    /// could not outscore a match already found. `groupDescriptors` must
    /// live for the process (the rules remember their bounds per list).
    static std::shared_ptr<RuleMatch> best(const AddressRuleList& rules,
                                           const std::vector<RegexGroupName>& groupDescriptors, const QString& text,
                                           const StopCondition* stop);
    /// Whether no match of the pattern (engine syntax, not matching across
    /// lines with ".") can hold a line break: nothing it consumes can be a
    /// CR or LF. False wherever that is not plain from the pattern's text.
    static bool keepsToOneLine(const QString& pattern);
};
