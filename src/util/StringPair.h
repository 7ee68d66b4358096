#pragma once

#include <QString>

/// Two optional texts shown joined with one blank.
class StringPair {
public:
    StringPair() = default;
    StringPair(const QString& first, const QString& second) : m_first(first), m_second(second) {}
    QString getFirst() const { return m_first; }
    QString getSecond() const { return m_second; }
    /// first + " " + second, absent parts as the empty text.
    QString toString() const
    {
        return (m_first.isNull() ? QString("") : m_first) + u' ' + (m_second.isNull() ? QString("") : m_second);
    }
    bool operator==(const StringPair& o) const
    {
        return m_first.isNull() == o.m_first.isNull() && m_first == o.m_first
            && m_second.isNull() == o.m_second.isNull() && m_second == o.m_second;
    }

private:
    QString m_first;
    QString m_second;
};
