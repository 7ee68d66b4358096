#pragma once

#include <QString>

/// One text (or none) that pages pass around and replace in place.
class SingleFieldHolder {
public:
    SingleFieldHolder() = default;
    explicit SingleFieldHolder(const QString& value) : m_value(value) {}
    QString getValue() const { return m_value; }
    void setValue(const QString& value) { m_value = value; }

private:
    QString m_value;
};
