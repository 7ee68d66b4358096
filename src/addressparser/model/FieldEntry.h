/*
 * A plain name/value pair in which a null text and an empty one count as different.
 */
#pragma once

#include <QString>

/// One name/value pair: a pick-list entry of a user-defined field, or a row
/// of a name/value table.
class FieldEntry {
public:
    FieldEntry() = default;
    explicit FieldEntry(const QString& name, const QString& value = QString()) : m_name(name), m_value(value) {}

    // Null parts print as the word null, so they can be told from empty ones in a log.
    QString toString() const
    {
        return QStringLiteral("FieldEntry[name=") + (m_name.isNull() ? QStringLiteral("null") : m_name)
            + QStringLiteral(", value=") + (m_value.isNull() ? QStringLiteral("null") : m_value) + QLatin1Char(']');
    }
    const QString& getValue() const { return m_value; }
    void setValue(const QString& value) { m_value = value; }
    const QString& getName() const { return m_name; }

    bool operator==(const FieldEntry& o) const
    {
        // QString's == treats null and empty as equal, so the isNull comparisons are what keep an
        // entry without a value apart from one whose value is "".
        return m_name.isNull() == o.m_name.isNull() && m_name == o.m_name && m_value.isNull() == o.m_value.isNull()
            && m_value == o.m_value;
    }

private:
    QString m_name;
    QString m_value;
};
