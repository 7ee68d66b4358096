/*
 * Turns one regex match into a result that can be ranked against others. The constructor fixes the
 * length, the span and the groups that hold text; the score is added up from those groups on the
 * first getScore and then kept. compareTo asks both sides for their score, so it may fill in that
 * stored value on either of them.
 */
#include "RuleMatch.h"

RuleMatch::RuleMatch(const RegexMatch& matcher, std::shared_ptr<const AddressRule> rule,
                     const std::vector<RegexGroupName>& groupDescriptors)
    : m_rule(std::move(rule)), m_matcher(matcher)
{
    m_length = int(matcher.capturedLength(0));
    m_span.start = int(matcher.capturedStart(0));
    // The end is inclusive: a match at 5 of length 3 spans 5 to 7. An empty match ends one before
    // its start.
    m_span.end = m_span.start + m_length - 1;
    // Reads the members, not the parameters: the rule parameter was moved from above and is null
    // by now.
    m_presentGroups = collectPresentGroups(m_matcher, *m_rule, groupDescriptors);
}

std::vector<RegexGroupName> RuleMatch::collectPresentGroups(const RegexMatch& matcher, const AddressRule& rule,
                                                            const std::vector<RegexGroupName>& descriptors)
{
    std::vector<RegexGroupName> present;
    if (descriptors.empty())
        return present;
    const QString& subject = matcher.subject();
    const Regex& pattern = rule.pattern();
    for (const RegexGroupName& d : descriptors) {
        // Most groups took no part in a match: that is asked first, and
        // only of a group that did whether the rule has it.
        const qsizetype start = matcher.capturedStart(d.name());
        if (start < 0 || !pattern.isGroupDefined(d.name()))
            continue;
        // Not blank: the capture holds a character that trimming keeps,
        // read in place rather than copied and trimmed.
        const qsizetype end = matcher.capturedEnd(d.name());
        for (qsizetype i = start; i < end; ++i) {
            // Spaces and control characters up to 0x20 count as blank; a no-break space (0xA0)
            // counts as text.
            if (subject.at(i).unicode() > 0x20) {
                present.push_back(d);
                break;
            }
        }
    }
    return present;
}

int RuleMatch::getScore()
{
    // -1 stands for "not added up yet"; a match without present groups gets 0 and is not summed
    // again.
    if (m_score < 0) {
        int sum = 0;
        for (const RegexGroupName& g : m_presentGroups)
            sum += g.weight();
        m_score = sum;
    }
    return m_score;
}

int RuleMatch::compareTo(RuleMatch& other)
{
    const int mine = getScore();
    const int theirs = other.getScore();
    // The better match sorts first: a score of 2 against 4 gives 1, and 4 against 2 gives -1.
    // Length is looked at only when the scores are equal.
    if (mine != theirs)
        return mine < theirs ? 1 : -1;
    if (m_length != other.m_length)
        return m_length < other.m_length ? 1 : -1;
    return 0;
}

QString RuleMatch::toString() const
{
    auto orNull = [](const QString& s) { return s.isNull() ? QStringLiteral("null") : s; };
    // The score is printed as stored, so it reads -1 until getScore or compareTo has run on this
    // match.
    QString out = m_rule->iso() + QStringLiteral(" ForceCountry:") +
                  (m_rule->forceCountry() ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char(' ') +
                  orNull(m_rule->nr()) + QStringLiteral(" (") + QString::number(m_length) + QLatin1Char('|') +
                  QString::number(m_presentGroups.size()) + QLatin1Char('|') + QString::number(m_score) +
                  QStringLiteral(") ") + m_rule->pattern().pattern() + QLatin1Char('\n');
    if (m_presentGroups.empty())
        return out + QStringLiteral("[]");
    for (const RegexGroupName& g : m_presentGroups)
        out += g.toString() + QStringLiteral(": ") + orNull(m_matcher.captured(g.name())) + QLatin1Char('\n');
    return out;
}
