#include "AddressLabelStripper.h"

#include "util/StringUtil.h"

const QStringList& AddressLabelStripper::labels()
{
    static const QStringList l{QStringLiteral("anschrift:"), QStringLiteral("adresse:"), QStringLiteral("address:")};
    return l;
}

QString AddressLabelStripper::strip(const QString& text)
{
    return StringUtil::stripPrefixes(text, labels());
}
