#pragma once

#include <QString>
#include <QStringList>

class AddressVO;

/// Builds the printable street lines of one record. The order of house,
/// street and number follows "parser.address_schema" ("DE_SCHEMA",
/// "US_SCHEMA"); any other value uses the custom order the parser set on
/// the record, or house, street, number when none is set.
class StreetSchemaFormatter {
public:
    explicit StreetSchemaFormatter(const AddressVO* owner) : m_owner(owner) {}

    /// Keeps only the part names "HOUSE", "STR" and "STR_NR", in their
    /// order; an empty result means "no order set".
    void setSchema(const QStringList& order);
    void clearSchema() { m_order.clear(); }
    QStringList getSchema() const { return m_order; }
    bool hasSchema() const { return !m_order.isEmpty(); }

    QString formatStreet(const QString& number, const QString& street, const QString& house) const;
    QString street1Line() const;
    QString street2Line() const;
    QString postBoxLine() const;

    struct ThreeFieldValue {
        QString name;
        QString value;
    };
    QString joinByOrder(const QList<ThreeFieldValue>& parts) const;

private:
    const AddressVO* m_owner;
    QStringList m_order;
};
