#pragma once

#include <QString>

class AddressVO;

/// Renders one field value of a record in the form the user chose. A value
/// the formatter cannot recognise is returned unchanged.
class ValueFormatter {
public:
    virtual ~ValueFormatter() = default;
    virtual QString format(const QString& value, const AddressVO& record) const = 0;
    virtual void setParameter(const QString& parameter) = 0;
    /// The stored name (for most formatters a message key of its label).
    virtual QString getName() const = 0;
};
