#pragma once

#include "AddressRule.h"

#include <functional>
#include <mutex>

/// The rule list of one rule file, kept for the process and shared by the
/// steps of every worker thread.
class RuleListCache {
public:
    /// A copy of the list, so a reload cannot change it under a running step.
    AddressRuleList rules() const;
    void setRules(AddressRuleList rules);
    /// Reads the list once: the loader runs under the lock, so threads that
    /// start together wait for one read instead of each reading the file.
    void loadIfEmpty(const std::function<AddressRuleList()>& load);

private:
    mutable std::mutex m_mutex;
    AddressRuleList m_rules;
};
