#pragma once

#include <QDateTime>
#include <QString>

/// ISO 8601 text of a moment: "yyyy-MM-ddTHH:mm:ss" in local time.
class IsoDateTimeFormat {
public:
    IsoDateTimeFormat() = delete;
    /// An invalid moment throws "Assertion failed: Value of Date is null.".
    static QString format(const QDateTime& date);
};
