#include "KeyValuePair.h"

#include "JavaString.h"

namespace {
QString partText(const QVariant& part)
{
    return part.isValid() && !part.isNull() ? part.toString() : QStringLiteral("null");
}

bool isAbsent(const QVariant& part)
{
    return !part.isValid() || part.isNull();
}

bool samePart(const QVariant& a, const QVariant& b)
{
    if (isAbsent(a) || isAbsent(b))
        return isAbsent(a) && isAbsent(b);
    return a == b;
}
} // namespace

QVariant KeyValuePair::setValue(const QVariant& value)
{
    QVariant old = m_value;
    m_value = value;
    return old;
}

QString KeyValuePair::toString() const
{
    return QLatin1Char('[') + partText(m_key) + QLatin1Char('=') + partText(m_value) + QLatin1Char(']');
}

qint32 KeyValuePair::hashOf(const QVariant& part)
{
    if (isAbsent(part))
        return 0;
    switch (part.typeId()) {
    case QMetaType::Bool:
        return part.toBool() ? 1231 : 1237;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
        return part.toInt();
    case QMetaType::LongLong: {
        const qint64 v = part.toLongLong();
        return static_cast<qint32>(v ^ (static_cast<quint64>(v) >> 32));
    }
    default:
        return JavaString::hashCode(part.toString());
    }
}

qint32 KeyValuePair::hashCode() const
{
    return hashOf(m_key) ^ hashOf(m_value);
}

bool KeyValuePair::operator==(const KeyValuePair& other) const
{
    return samePart(m_key, other.m_key) && samePart(m_value, other.m_value);
}
