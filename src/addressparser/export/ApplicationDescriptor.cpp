#include "ApplicationDescriptor.h"

#include "util/AssertUtil.h"
#include "util/JavaString.h"

ApplicationDescriptor::ApplicationDescriptor(const QString& id, const QString& label, const QString& name,
                                             const QString& icon, const QString& prefName, const QString& prefClass,
                                             bool available)
    : m_id(id)
    , m_label(label)
    , m_name(name)
    , m_icon(icon)
    , m_prefName(prefName)
    , m_prefClass(prefClass)
    , m_available(available)
{
    AssertUtil::isNotNull(id, QStringLiteral("id"));
    AssertUtil::isNotNull(name, QStringLiteral("name"));
    AssertUtil::isNotNull(prefName, QStringLiteral("prefName"));
    AssertUtil::isNotNull(prefClass, QStringLiteral("prefClass"));
}

int ApplicationDescriptor::hashCode() const
{
    const qint32 idHash = m_id.isNull() ? 0 : JavaString::hashCode(m_id);
    const qint32 nameHash = m_name.isNull() ? 0 : JavaString::hashCode(m_name);
    return qint32(quint32(31) * (quint32(31) + quint32(idHash)) + quint32(nameHash));
}

bool ApplicationDescriptor::operator==(const ApplicationDescriptor& other) const
{
    return m_id == other.m_id && m_name.isNull() == other.m_name.isNull() && m_name == other.m_name;
}

int ApplicationDescriptor::compareTo(const ApplicationDescriptor& other) const
{
    const QString& a = m_name;
    const QString& b = other.m_name;
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        QChar ca = a[i];
        QChar cb = b[i];
        if (ca == cb)
            continue;
        ca = ca.toUpper();
        cb = cb.toUpper();
        if (ca == cb)
            continue;
        ca = ca.toLower();
        cb = cb.toLower();
        if (ca != cb)
            return int(ca.unicode()) - int(cb.unicode());
    }
    return int(a.size() - b.size());
}
