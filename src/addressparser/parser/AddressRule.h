#pragma once

#include "RegexGroupName.h"
#include "util/Regex.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <vector>

/// One rule of a rule file: a pattern with named groups and the country it
/// belongs to. Not changed once built, apart from compiling its pattern on
/// first use where it was built from the pattern's text.
class AddressRule {
public:
    /// groupNames are taken from the pattern.
    AddressRule(const QString& nr, const QString& iso, const QString& comment,
                std::shared_ptr<const Regex> pattern, bool forceCountry, bool knownCity = false);
    /// A rule whose pattern (rule syntax, compiled with `flags`) is compiled
    /// the first time it is asked for, so the rules of a country nobody
    /// parses cost no compile. For patterns checked beforehand (the rule
    /// files the build checks): one that fails all the same is logged once
    /// and matches nothing.
    /// Where `macros` are given, they are expanded into the pattern when it
    /// is compiled (RuleFileReader::expandDefinitions), so a rule never tried
    /// keeps only its short text.
    /// A `gate` (engine syntax, compiled with `flags`) is a short pattern
    /// that finds a match in every text the rule finds one in; see mayMatch.
    AddressRule(const QString& nr, const QString& iso, const QString& comment, const QString& patternText,
                unsigned flags, bool forceCountry, bool knownCity = false,
                Regex::Syntax syntax = Regex::Syntax::Rule,
                const QList<std::pair<QString, QString>>& macros = {}, const QString& gate = QString());

    /// Null when the rule has no number.
    const QString& nr() const { return m_nr; }
    const QString& iso() const { return m_iso; }
    const QString& comment() const { return m_comment; }
    bool forceCountry() const { return m_forceCountry; }
    /// A match counts only when its CITY group names a known place that is no country.
    bool needsKnownCity() const { return m_knownCity; }
    const Regex& pattern() const { return *patternPtr(); }
    const std::shared_ptr<const Regex>& patternPtr() const;
    /// Indexed by group number; the name of a named group, null for unnamed
    /// groups and group 0. Named groups stand in pattern order.
    const QStringList& groupNames() const
    {
        patternPtr();
        return m_groupNames;
    }
    bool hasGroup(const QString& name) const { return patternPtr()->isGroupDefined(name); }

    /// False only where the rule cannot match the text: its gate finds
    /// nothing there. Neither compiles nor searches the rule itself, so a
    /// rule a text cannot fit costs only the gate's short search. True for
    /// a rule without a gate, a gate that does not compile, and a text too
    /// long for the gate's answer to be sure within the search limits.
    bool mayMatch(const QString& text, const StopCondition* stop = nullptr) const;
    /// What mayMatch answers for a rule with this compiled gate.
    static bool gateLetsThrough(const Regex& gate, const QString& text, const StopCondition* stop = nullptr);

    /// The highest score a match of this rule can reach: the summed weights
    /// of those of `groups` that its pattern defines (a negative weight
    /// counts as none). Worked out once per list: callers pass a list of
    /// their own that lives for the process.
    int scoreBound(const std::vector<RegexGroupName>& groups) const;

    /// "(12) [DE] Street first"; an absent number is written "null".
    QString toString() const;

    /// Group number -> name of a compiled pattern.
    static QStringList groupNamesOf(const Regex& pattern);

private:
    void compileOnce() const;

    QString m_nr;
    QString m_iso;
    QString m_comment;
    bool m_compileLater = false;
    mutable QString m_patternText; // until compiled
    mutable QList<std::pair<QString, QString>> m_macros;
    unsigned m_flags = 0;
    Regex::Syntax m_syntax = Regex::Syntax::Rule;
    mutable std::once_flag m_compiled;
    mutable std::shared_ptr<const Regex> m_pattern;
    QString m_gate;
    mutable std::once_flag m_gateCompiled;
    mutable std::shared_ptr<const Regex> m_gatePattern;
    bool m_forceCountry;
    bool m_knownCity;
    mutable QStringList m_groupNames;
    mutable std::mutex m_boundMutex;
    mutable const std::vector<RegexGroupName>* m_boundFor = nullptr;
    mutable int m_bound = 0;
};

using AddressRuleList = std::vector<std::shared_ptr<const AddressRule>>;
