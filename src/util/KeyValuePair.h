#pragma once

#include <QString>
#include <QVariant>

/// A map entry kept in lists and maps of the views and of the record code.
/// Key and value may be absent (an invalid QVariant).
class KeyValuePair {
public:
    KeyValuePair() = default;
    KeyValuePair(const QVariant& key, const QVariant& value) : m_key(key), m_value(value) {}

    const QVariant& getKey() const { return m_key; }
    const QVariant& getValue() const { return m_value; }
    /// Returns the previous value.
    QVariant setValue(const QVariant& value);

    /// "[" + key + "=" + value + "]", an absent part written as "null".
    QString toString() const;
    /// Hash of the key XOR hash of the value (0 for an absent part); texts
    /// hash as JavaString::hashCode.
    qint32 hashCode() const;
    /// Both keys absent or equal, and both values absent or equal.
    bool operator==(const KeyValuePair& other) const;
    bool operator!=(const KeyValuePair& other) const { return !(*this == other); }

    /// The hash of one part as hashCode() uses it.
    static qint32 hashOf(const QVariant& part);

private:
    QVariant m_key;
    QVariant m_value;
};

inline size_t qHash(const KeyValuePair& pair, size_t seed = 0)
{
    return static_cast<size_t>(static_cast<quint32>(pair.hashCode())) ^ seed;
}
