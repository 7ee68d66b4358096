#include "IsoDateTimeFormat.h"

#include "AssertUtil.h"

QString IsoDateTimeFormat::format(const QDateTime& date)
{
    if (!date.isValid())
        AssertUtil::fail(QStringLiteral("Value of Date is null."));
    // The format string form is locale-independent: ASCII digits always.
    return date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}
