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

RuleFieldCollector RuleMatchCollector::collect(const AddressRuleList& rules,
                                               const std::vector<RegexGroupName>& groupDescriptors,
                                               const QString& text, const StopCondition* stop)
{
    RuleFieldCollector collector(groupDescriptors);
    for (const auto& rule : rules) {
        if (!rule)
            continue;
        const RegexMatch m = rule->pattern().search(text, 0, stop);
        if (!m.hasMatch())
            continue;
        if (rule->needsKnownCity() && !LocalityTable::isCityName(m.captured(QStringLiteral("CITY"))))
            continue;
        collector.add(m, rule);
    }
    return collector;
}
