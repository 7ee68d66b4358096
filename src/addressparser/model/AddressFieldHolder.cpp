/*
 * Builds, prints and hashes a record field; the hash uses the id alone, as equality does, so
 * changing a label, value or note does not upset a hash container.
 */
#include "AddressFieldHolder.h"

#include "util/JavaString.h"

#include <QHash>

namespace {
QString orNull(const QString& s)
{
    return s.isNull() ? QStringLiteral("null") : s;
}
} // namespace

AddressFieldHolder::AddressFieldHolder(const QString& id, const QString& label, const QString& value)
    : m_id(id), m_label(label), m_value(value)
{
}

QString AddressFieldHolder::toString() const
{
    return orNull(m_id) + QLatin1Char(' ') + orNull(m_value) + QLatin1Char(' ') + orNull(m_note);
}

size_t qHash(const AddressFieldHolder& holder, size_t seed)
{
    return qHash(holder.getId(), seed);
}
