#include "AddressRule.h"

#include "util/AppLogger.h"

AddressRule::AddressRule(const QString& nr, const QString& iso, const QString& comment,
                         std::shared_ptr<const Regex> pattern, bool forceCountry, bool knownCity)
    : m_nr(nr), m_iso(iso), m_comment(comment), m_pattern(std::move(pattern)), m_forceCountry(forceCountry),
      m_knownCity(knownCity)
{
    if (m_pattern)
        m_groupNames = groupNamesOf(*m_pattern);
}

AddressRule::AddressRule(const QString& nr, const QString& iso, const QString& comment, const QString& patternText,
                         unsigned flags, bool forceCountry, bool knownCity)
    : m_nr(nr), m_iso(iso), m_comment(comment), m_patternText(patternText), m_flags(flags),
      m_forceCountry(forceCountry), m_knownCity(knownCity)
{
}

const std::shared_ptr<const Regex>& AddressRule::patternPtr() const
{
    if (!m_patternText.isNull())
        std::call_once(m_compiled, [this] { compileOnce(); });
    return m_pattern;
}

void AddressRule::compileOnce() const
{
    try {
        m_pattern = Regex::compileRule(m_patternText, m_flags);
    } catch (const std::exception& e) {
        static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("AddressRule"));
        LOG->errorWithCause(QStringLiteral("Rule ") + toString() + QStringLiteral(" does not compile; it matches nothing"),
                            e);
        m_pattern = Regex::compile(QStringLiteral("(?!)"));
    }
    m_groupNames = groupNamesOf(*m_pattern);
}

int AddressRule::scoreBound(const std::vector<RegexGroupName>& groups) const
{
    const Regex& compiled = pattern();
    std::lock_guard<std::mutex> lock(m_boundMutex);
    if (m_boundFor != &groups) {
        int bound = 0;
        for (const RegexGroupName& g : groups) {
            if (g.weight() > 0 && compiled.isGroupDefined(g.name()))
                bound += g.weight();
        }
        m_bound = bound;
        m_boundFor = &groups;
    }
    return m_bound;
}

QString AddressRule::toString() const
{
    return QStringLiteral("(") + (m_nr.isNull() ? QStringLiteral("null") : m_nr) + QStringLiteral(") [") + m_iso +
           QStringLiteral("] ") + m_comment;
}

QStringList AddressRule::groupNamesOf(const Regex& pattern)
{
    QStringList names;
    for (int i = 0; i <= pattern.groupCount(); ++i)
        names.append(QString());
    for (const QString& name : pattern.groupNames()) {
        for (int number : pattern.groupNumbers(name)) {
            if (number > 0 && number < names.size())
                names[number] = name;
        }
    }
    return names;
}
