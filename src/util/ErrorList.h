#pragma once

#include <QString>
#include <QStringList>

/// A bounded list of error texts, shown as one text.
class ErrorList {
public:
    /// Ignored once the list holds more entries than the limit (-1: no
    /// limit); with a key the entry is key + ": " + text. Always true.
    bool add(const QString& text);
    void setKey(const QString& key) { m_key = key; }
    QString getKey() const { return m_key; }
    void setLimit(int limit) { m_limit = limit; }
    int getLimit() const { return m_limit; }
    bool hasErrors() const { return !m_entries.isEmpty(); }
    int size() const { return static_cast<int>(m_entries.size()); }
    QStringList getErrors() const { return m_entries; }
    /// "No Errors" when empty; a null separator joins with nothing between.
    QString join(const QString& separator) const;
    /// join(" \n").
    QString toString() const { return join(QStringLiteral(" \n")); }

private:
    int m_limit = 50;
    QStringList m_entries;
    QString m_key;
};
