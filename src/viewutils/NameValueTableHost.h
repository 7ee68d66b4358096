#pragma once

#include <QString>
#include <QStringList>

/// What the label provider and the cell modifier of a name/value table need
/// of the table.
class NameValueTableHost {
public:
    virtual ~NameValueTableHost() = default;
    /// The values a row of this name may take; empty when any text will do.
    virtual QStringList getAllowedValues(const QString& name) const = 0;
    /// The viewer's column properties (name column, value column).
    virtual QStringList columnProperties() const = 0;
    virtual void refresh() = 0;
};
