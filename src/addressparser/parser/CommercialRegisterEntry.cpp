#include "CommercialRegisterEntry.h"

#include "util/JavaString.h"

namespace {
QString trimmedOrNull(const QString& s)
{
    const QString t = JavaString::trim(s);
    return t.isEmpty() ? QString() : t;
}

QString orNull(const QString& s)
{
    return s.isNull() ? QStringLiteral("null") : s;
}
} // namespace

QString CommercialRegisterEntry::toString() const
{
    return orNull(m_court) + QLatin1Char(' ') + orNull(m_registerNumber) + QLatin1Char(' ') + orNull(m_region);
}

void CommercialRegisterEntry::setRegisterNumber(const QString& value)
{
    m_registerNumber = trimmedOrNull(value);
}

void CommercialRegisterEntry::setRegion(const QString& value)
{
    m_region = trimmedOrNull(value);
}

void CommercialRegisterEntry::setCourt(const QString& value)
{
    m_court = cleanCourt(value);
}

QString CommercialRegisterEntry::cleanCourt(const QString& value)
{
    static const QString prefixes[] = {QStringLiteral("ag"), QStringLiteral("amtsgericht")};
    QString text = trimmedOrNull(value);
    bool changed = true;
    while (changed && !text.isNull()) {
        changed = false;
        for (const QString& prefix : prefixes) {
            if (JavaString::toLowerCase(text).startsWith(prefix)) {
                text = trimmedOrNull(text.mid(prefix.size()));
                changed = true;
                break;
            }
        }
    }
    return trimmedOrNull(text);
}
