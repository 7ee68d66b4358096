#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class AddressVO;
class VCardRecord;

/// Fills a card from a contact record: salutation, first and last name,
/// company and the first e-mail address; nothing else of the record goes in.
class VCardBuilder {
public:
    VCardBuilder() = default;
    explicit VCardBuilder(const AddressVO* contact) : m_contact(contact) {}

    void setContact(const AddressVO* contact) { m_contact = contact; }
    /// The card text; a builder without contact gives the empty card.
    QString buildVCardText() const;
    /// The same with REV taken from `revision`.
    QString buildVCardText(const QDateTime& revision) const;
    /// The card text as the file bytes handed to other programs (UTF-8).
    QByteArray getVCardBytes() const;

    void fill(VCardRecord& card) const;

private:
    const AddressVO* m_contact = nullptr;
};
