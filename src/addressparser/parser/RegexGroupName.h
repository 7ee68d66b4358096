#pragma once

#include <QString>

/// A named group a rule step looks for, with what a non-empty capture of it
/// adds to a match's score.
class RegexGroupName {
public:
    RegexGroupName(const QString& name, int weight) : m_name(name), m_weight(weight) {}

    const QString& name() const { return m_name; }
    int weight() const { return m_weight; }
    /// "STR(2)".
    QString toString() const { return m_name + QLatin1Char('(') + QString::number(m_weight) + QLatin1Char(')'); }

private:
    QString m_name;
    int m_weight;
};
