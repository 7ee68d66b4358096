#pragma once

#include "util/Regex.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

/// One compiled rule of a rule file: a pattern with named groups and the
/// country it belongs to. Not changed once built.
class AddressRule {
public:
    /// groupNames are taken from the pattern.
    AddressRule(const QString& nr, const QString& iso, const QString& comment,
                std::shared_ptr<const Regex> pattern, bool forceCountry, bool knownCity = false);

    /// Null when the rule has no number.
    const QString& nr() const { return m_nr; }
    const QString& iso() const { return m_iso; }
    const QString& comment() const { return m_comment; }
    bool forceCountry() const { return m_forceCountry; }
    /// A match counts only when its CITY group names a known place that is no country.
    bool needsKnownCity() const { return m_knownCity; }
    const Regex& pattern() const { return *m_pattern; }
    const std::shared_ptr<const Regex>& patternPtr() const { return m_pattern; }
    /// Indexed by group number; the name of a named group, null for unnamed
    /// groups and group 0. Named groups stand in pattern order.
    const QStringList& groupNames() const { return m_groupNames; }
    bool hasGroup(const QString& name) const { return m_pattern->isGroupDefined(name); }

    /// "(12) [DE] Street first"; an absent number is written "null".
    QString toString() const;

    /// Group number -> name of a compiled pattern.
    static QStringList groupNamesOf(const Regex& pattern);

private:
    QString m_nr;
    QString m_iso;
    QString m_comment;
    std::shared_ptr<const Regex> m_pattern;
    bool m_forceCountry;
    bool m_knownCity;
    QStringList m_groupNames;
};

using AddressRuleList = std::vector<std::shared_ptr<const AddressRule>>;
