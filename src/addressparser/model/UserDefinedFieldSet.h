#pragma once

#include "FieldEntry.h"
#include "OrderedMap.h"

#include <QList>
#include <QString>
#include <QStringList>

/// The user-defined field values of one record: per field name an ordered
/// list of texts (a list may be empty and may hold absent texts).
class UserDefinedFieldSet {
public:
    UserDefinedFieldSet() = default;
    virtual ~UserDefinedFieldSet() = default;
    UserDefinedFieldSet(const UserDefinedFieldSet&) = default;
    UserDefinedFieldSet& operator=(const UserDefinedFieldSet&) = default;

    /// Names with present, non-empty lists, absent texts dropped.
    UserDefinedFieldSet copy() const;
    bool isEmpty() const { return m_values.isEmpty(); }
    /// Fills each empty field that has a default value; clears the set when
    /// user-defined fields are off or no definitions can be read.
    void applyDefaults();
    void setEntries(QChar separator, const QList<FieldEntry>& entries);
    QString getText(const QString& name, QChar separator) const;
    void add(const FieldEntry& entry);
    QString getValueAt(qsizetype index, QChar separator) const;
    QString getNameAt(qsizetype index) const;
    QList<FieldEntry> toEntries(QChar separator) const;
    /// One empty list per active definition.
    void reset();
    static QString join(const QStringList& list, QChar separator);
    /// As add(entry), splitting the value at separator unless it is U+0000.
    void add(QChar separator, const FieldEntry& entry);

    qsizetype size() const { return m_values.size(); }
    const OrderedMap<QString, QStringList>& values() const { return m_values; }
    bool operator==(const UserDefinedFieldSet& o) const { return m_values == o.m_values; }

private:
    OrderedMap<QString, QStringList> m_values;
};
