/*
 * Collects error texts up to a limit and joins them for display.
 */
#include "ErrorList.h"

bool ErrorList::add(const QString& text)
{
    // Tested before appending: limit 50 lets in 51 entries, limit 0 one.
    if (m_limit != -1 && m_entries.size() > m_limit)
        return true;
    const QString t = text.isNull() ? QStringLiteral("null") : text;
    m_entries.append(m_key.isNull() ? t : m_key + QStringLiteral(": ") + t);
    return true;
}

QString ErrorList::join(const QString& separator) const
{
    if (m_entries.isEmpty())
        return QStringLiteral("No Errors");
    return m_entries.join(separator.isNull() ? QString("") : separator);
}
