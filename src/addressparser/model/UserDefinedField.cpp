/*
 * Defines equality and a matching hash over the same five members, treating null and empty texts
 * as different when comparing.
 */
#include "UserDefinedField.h"

#include "util/JavaString.h"

namespace {
bool sameText(const QString& a, const QString& b)
{
    // QString's == treats null and empty as equal, so nullness is compared separately.
    return a.isNull() == b.isNull() && a == b;
}

qint32 textHash(const QString& s)
{
    return s.isNull() ? 0 : JavaString::hashCode(s);
}
} // namespace

bool UserDefinedField::operator==(const UserDefinedField& o) const
{
    return m_active == o.m_active && m_caseSensitive == o.m_caseSensitive && sameText(m_defaultValue, o.m_defaultValue)
        && sameText(m_name, o.m_name) && sameText(m_value, o.m_value);
}

qint32 UserDefinedField::hashCode() const
{
    // Unsigned arithmetic lets the hash wrap on overflow, which would be undefined for signed
    // values. An active field gives 31 * 1 + 1231 = 1262 after the first step. A member added here
    // must also be compared in operator==, or equal fields could hash differently.
    quint32 h = 1;
    h = 31 * h + quint32(m_active ? 1231 : 1237);
    h = 31 * h + quint32(m_caseSensitive ? 1231 : 1237);
    h = 31 * h + quint32(textHash(m_defaultValue));
    h = 31 * h + quint32(textHash(m_name));
    h = 31 * h + quint32(textHash(m_value));
    return qint32(h);
}
