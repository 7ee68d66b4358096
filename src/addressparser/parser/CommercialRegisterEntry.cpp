/*
 * Normalises the parts of a register entry as they are set, so blank input reads back as null, and
 * joins them for output.
 */
#include "CommercialRegisterEntry.h"

#include "util/JavaString.h"
#include "util/StringUtil.h"

namespace {
// Appending a null QString adds nothing, so the word stands in to keep an absent part visible.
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
    m_registerNumber = StringUtil::trimToNull(value);
}

void CommercialRegisterEntry::setRegion(const QString& value)
{
    m_region = StringUtil::trimToNull(value);
}

void CommercialRegisterEntry::setCourt(const QString& value)
{
    m_court = cleanCourt(value);
}

QString CommercialRegisterEntry::cleanCourt(const QString& value)
{
    static const QString prefixes[] = {QStringLiteral("ag"), QStringLiteral("amtsgericht")};
    QString text = StringUtil::trimToNull(value);
    bool changed = true;
    // Each pass strips one prefix and trims again: "AG Amtsgericht Ulm" becomes "Amtsgericht Ulm",
    // then "Ulm". Lower case serves the comparison only, and a bare "AG" ends as null.
    while (changed && !text.isNull()) {
        changed = false;
        for (const QString& prefix : prefixes) {
            if (JavaString::toLowerCase(text).startsWith(prefix)) {
                text = StringUtil::trimToNull(text.mid(prefix.size()));
                changed = true;
                break;
            }
        }
    }
    return StringUtil::trimToNull(text);
}
