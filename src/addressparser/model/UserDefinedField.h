#pragma once

#include "FieldEntry.h"

#include <QList>
#include <QString>
#include <optional>

/// The definition of one user-defined field: a line of the input that
/// begins with the pattern (value) gives the field the rest of the line.
class UserDefinedField {
public:
    UserDefinedField() = default;
    UserDefinedField(const QString& name, bool active, bool caseSensitive, const QString& value,
                     const QString& defaultValue, std::optional<QList<FieldEntry>> picklist = std::nullopt)
        : m_name(name), m_active(active), m_caseSensitive(caseSensitive), m_value(value),
          m_defaultValue(defaultValue), m_picklist(std::move(picklist))
    {
    }

    const QString& getName() const { return m_name; }
    void setName(const QString& v) { m_name = v; }
    bool isActive() const { return m_active; }
    void setActive(bool v) { m_active = v; }
    bool isCaseSensitive() const { return m_caseSensitive; }
    void setCaseSensitive(bool v) { m_caseSensitive = v; }
    /// The pattern.
    const QString& getValue() const { return m_value; }
    void setValue(const QString& v) { m_value = v; }
    const QString& getDefaultValue() const { return m_defaultValue; }
    void setDefaultValue(const QString& v) { m_defaultValue = v; }
    const std::optional<QList<FieldEntry>>& getPicklist() const { return m_picklist; }
    void setPicklist(std::optional<QList<FieldEntry>> v) { m_picklist = std::move(v); }

    /// The pick list takes no part in equality and hash.
    bool operator==(const UserDefinedField& o) const;
    qint32 hashCode() const;

private:
    QString m_name;
    bool m_active = false;
    bool m_caseSensitive = false;
    QString m_value;
    QString m_defaultValue;
    std::optional<QList<FieldEntry>> m_picklist;
};
