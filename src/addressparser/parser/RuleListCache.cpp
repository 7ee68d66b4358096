/*
 * One mutex covers every access to the list, so a loader must not call back into the same cache; a
 * list that loads empty is read again on the next call.
 */
#include "RuleListCache.h"

AddressRuleList RuleListCache::rules() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rules;
}

void RuleListCache::setRules(AddressRuleList rules)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rules = std::move(rules);
}

void RuleListCache::loadIfEmpty(const std::function<AddressRuleList()>& load)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_rules.empty())
        m_rules = load();
}
