#include "HotKeyApplication.h"

#include "util/JavaString.h"

namespace {
bool sameText(const QString& a, const QString& b)
{
    return a.isNull() ? b.isNull() : (!b.isNull() && a == b);
}

qint32 textHash(const QString& s)
{
    return s.isNull() ? 0 : JavaString::hashCode(s);
}
} // namespace

bool HotKeyApplication::operator==(const HotKeyApplication& other) const
{
    return m_enabled == other.m_enabled && sameText(m_application, other.m_application) &&
           sameText(m_key, other.m_key) && sameText(m_modifier, other.m_modifier);
}

qint32 HotKeyApplication::hashCode() const
{
    // Unsigned arithmetic: the 32-bit wrap-around is intended.
    quint32 h = 1;
    h = 31 * h + quint32(textHash(m_application));
    h = 31 * h + (m_enabled ? 1231u : 1237u);
    h = 31 * h + quint32(textHash(m_key));
    h = 31 * h + quint32(textHash(m_modifier));
    return qint32(h);
}
