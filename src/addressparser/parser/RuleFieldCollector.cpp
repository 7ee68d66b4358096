#include "RuleFieldCollector.h"

#include "LocalityTable.h"
#include "util/KvException.h"

#include <algorithm>

std::shared_ptr<RuleMatch> RuleFieldCollector::add(const RegexMatch& matcher, std::shared_ptr<const AddressRule> rule)
{
    auto match = std::make_shared<RuleMatch>(matcher, std::move(rule), m_groupDescriptors);
    m_matches.push_back(match);
    if (isBetter(m_best, match))
        m_best = match;
    return m_best;
}

std::vector<std::shared_ptr<RuleMatch>> RuleFieldCollector::getSortedMatches()
{
    std::stable_sort(m_matches.begin(), m_matches.end(), TypedComparator());
    return m_matches;
}

int TypedComparator::compare(RuleMatch* x, RuleMatch* y)
{
    if (!x || !y)
        throw IllegalArgumentException(QStringLiteral("RuleMatch expected"));
    return x->compareTo(*y);
}

namespace {

/// The rule's match in the text, or none; a rule that wants a known city
/// counts only with one.
RegexMatch searchRule(const AddressRule& rule, const QString& text, const StopCondition* stop)
{
    RegexMatch m = rule.pattern().search(text, 0, stop);
    if (m.hasMatch() && rule.needsKnownCity() && !LocalityTable::isCityName(m.captured(QStringLiteral("CITY"))))
        return RegexMatch();
    return m;
}

} // namespace

RuleFieldCollector RuleMatchCollector::collect(const AddressRuleList& rules,
                                               const std::vector<RegexGroupName>& groupDescriptors,
                                               const QString& text, const StopCondition* stop)
{
    RuleFieldCollector collector(groupDescriptors);
    for (const auto& rule : rules) {
        if (!rule)
            continue;
        const RegexMatch m = searchRule(*rule, text, stop);
        if (m.hasMatch())
            collector.add(m, rule);
    }
    return collector;
}

std::shared_ptr<RuleMatch> RuleMatchCollector::best(const AddressRuleList& rules,
                                                    const std::vector<RegexGroupName>& groupDescriptors,
                                                    const QString& text, const StopCondition* stop)
{
    // A match scores at most what its rule's groups weigh together. Rules
    // are searched strongest first, and once a match outscores what the
    // remaining rules could reach, their searches are left out: none of them
    // could win. Ties are decided as collect() decides them: the longer
    // match, then the rule earlier in the list.
    struct Candidate {
        int bound;
        size_t index;
    };
    std::vector<Candidate> order;
    order.reserve(rules.size());
    for (size_t i = 0; i < rules.size(); ++i) {
        if (rules[i])
            order.push_back({rules[i]->scoreBound(groupDescriptors), i});
    }
    // Higher bounds first, the list's order among equal ones: the indices
    // are unique, so a plain sort on both keeps that order.
    std::sort(order.begin(), order.end(), [](const Candidate& a, const Candidate& b) {
        return a.bound != b.bound ? a.bound > b.bound : a.index < b.index;
    });
    std::shared_ptr<RuleMatch> best;
    size_t bestIndex = 0;
    for (const Candidate& c : order) {
        if (best && c.bound < best->getScore())
            break;
        const RegexMatch m = searchRule(*rules[c.index], text, stop);
        if (!m.hasMatch())
            continue;
        auto match = std::make_shared<RuleMatch>(m, rules[c.index], groupDescriptors);
        const int rank = best ? best->compareTo(*match) : 1;
        if (rank == 1 || (rank == 0 && c.index < bestIndex)) {
            best = std::move(match);
            bestIndex = c.index;
        }
    }
    return best;
}
