/*
 * Describes a format group as a small value whose parts are set by the constructor and then only
 * read.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ValueFormatter;

/// One format group: the fields one chosen formatter applies to.
class AddressFormatElement {
public:
    AddressFormatElement(const QString& id, const QStringList& fieldIds, const QList<ValueFormatter*>& formatters,
                         const QString& sample)
        : m_id(id), m_fieldIds(fieldIds), m_formatters(formatters), m_sample(sample)
    {
    }

    const QString& getId() const { return m_id; }
    const QStringList& getFieldIds() const { return m_fieldIds; }
    const QList<ValueFormatter*>& getFormatters() const { return m_formatters; }
    const QString& getSample() const { return m_sample; }
    // The id alone decides equality; it differs for each group in the table.
    bool operator==(const AddressFormatElement& o) const { return m_id == o.m_id; }

    /// The 13 groups in the order formats are applied.
    static const QList<AddressFormatElement>& all();

private:
    QString m_id;
    QStringList m_fieldIds;
    // Borrowed pointers: copies of an element share the same formatters, which must outlive them,
    // and nothing here deletes them.
    QList<ValueFormatter*> m_formatters;
    QString m_sample;
};
