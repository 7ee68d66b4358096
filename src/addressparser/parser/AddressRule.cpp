#include "AddressRule.h"

AddressRule::AddressRule(const QString& nr, const QString& iso, const QString& comment,
                         std::shared_ptr<const Regex> pattern, bool forceCountry, bool knownCity)
    : m_nr(nr), m_iso(iso), m_comment(comment), m_pattern(std::move(pattern)), m_forceCountry(forceCountry),
      m_knownCity(knownCity)
{
    if (m_pattern)
        m_groupNames = groupNamesOf(*m_pattern);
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
