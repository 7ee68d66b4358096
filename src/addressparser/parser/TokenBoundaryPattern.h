#pragma once

#include "util/Regex.h"

#include <QString>
#include <memory>
#include <vector>

/// The stop condition that never stops a search.
class NullCallback : public StopCondition {
public:
    bool shouldStop() const override { return false; }
    bool changesFromOutside() const override { return true; }
    static const NullCallback& instance();
};

/// Patterns that must stand as a token of their own: each is wrapped in
/// "(^|[ :])" ... "($|[ .,|-])" and matched case-sensitively.
class TokenBoundaryPattern {
public:
    /// Throws PatternSyntaxException for a pattern that does not compile.
    bool add(const QString& text);
    const std::vector<std::shared_ptr<const Regex>>& patterns() const { return m_patterns; }
    int size() const { return int(m_patterns.size()); }

private:
    std::vector<std::shared_ptr<const Regex>> m_patterns;
};
