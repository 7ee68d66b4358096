#pragma once

#include <QString>

/// One field of a contact record: its id, its label (the id's message) and
/// its value. Holders are equal when their ids are.
class AddressFieldHolder {
public:
    AddressFieldHolder() = default;
    explicit AddressFieldHolder(const QString& id, const QString& label = QString(), const QString& value = QString());
    virtual ~AddressFieldHolder() = default;

    const QString& getId() const { return m_id; }
    const QString& getLabel() const { return m_label; }
    void setLabel(const QString& label) { m_label = label; }
    const QString& getValue() const { return m_value; }
    void setValue(const QString& value) { m_value = value; }
    const QString& getNote() const { return m_note; }
    void setNote(const QString& note) { m_note = note; }

    /// id + " " + value + " " + note, absent parts as "null".
    virtual QString toString() const;

    bool operator==(const AddressFieldHolder& other) const { return m_id == other.m_id; }

private:
    QString m_id;
    QString m_label;
    QString m_value;
    QString m_note;
};

size_t qHash(const AddressFieldHolder& holder, size_t seed = 0);
