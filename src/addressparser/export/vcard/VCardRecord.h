#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

/// One business card in memory and the one writer of vCard 2.1 text. Every
/// field is a text that is never null (a null given to a setter stores "").
///
/// Texts go out as the card's readers expect them: a value of plain ASCII is
/// written exactly as it stands (quoted-printable where the property is an
/// encoded one); a value holding other letters is written quoted-printable
/// from its UTF-8 bytes with ";CHARSET=UTF-8", so no letter turns into "?".
/// Inside the components of N, ORG and ADR a ";" (and the "\" that would
/// make it ambiguous) is escaped, so a company name with ";" keeps its place.
class VCardRecord {
public:
    VCardRecord() = default;

    void setFamilyName(const QString& v) { m_familyName = orEmpty(v); }
    void setGivenName(const QString& v) { m_givenName = orEmpty(v); }
    void setAdditionalNames(const QString& v) { m_additionalNames = orEmpty(v); }
    void setNamePrefix(const QString& v) { m_namePrefix = orEmpty(v); }
    QString getNamePrefix() const { return m_namePrefix; }
    void setNickname(const QString& v) { m_nickname = orEmpty(v); }
    void setTitle(const QString& v) { m_title = orEmpty(v); }
    void setNote(const QString& v) { m_note = orEmpty(v); }
    void setOrganisationName(const QString& v) { m_orgName = orEmpty(v); }
    void setOrganisationUnit(const QString& v) { m_orgUnit = orEmpty(v); }

    void setWorkVoice1(const QString& v) { m_workVoice1 = orEmpty(v); }
    void setWorkVoice2(const QString& v) { m_workVoice2 = orEmpty(v); }
    void setHomeVoice(const QString& v) { m_homeVoice = orEmpty(v); }
    void setCellular(const QString& v) { m_cellular = orEmpty(v); }
    void setCar(const QString& v) { m_car = orEmpty(v); }
    void setVoice(const QString& v) { m_voice = orEmpty(v); }
    void setPager(const QString& v) { m_pager = orEmpty(v); }
    void setWorkFax(const QString& v) { m_workFax = orEmpty(v); }
    void setHomeFax(const QString& v) { m_homeFax = orEmpty(v); }
    void setHomePhone(const QString& v) { m_homePhone = orEmpty(v); }
    void setIsdn(const QString& v) { m_isdn = orEmpty(v); }
    void setPreferredPhone(const QString& v) { m_preferredPhone = orEmpty(v); }

    void setWorkPostOfficeBox(const QString& v) { m_work.postOfficeBox = orEmpty(v); }
    void setWorkStreet(const QString& v) { m_work.street = orEmpty(v); }
    void setWorkCity(const QString& v) { m_work.city = orEmpty(v); }
    void setWorkRegion(const QString& v) { m_work.region = orEmpty(v); }
    void setWorkPostalCode(const QString& v) { m_work.postalCode = orEmpty(v); }
    void setWorkCountry(const QString& v) { m_work.country = orEmpty(v); }
    void setHomeStreet(const QString& v) { m_home.street = orEmpty(v); }
    void setHomeCity(const QString& v) { m_home.city = orEmpty(v); }
    void setHomeRegion(const QString& v) { m_home.region = orEmpty(v); }
    void setHomePostalCode(const QString& v) { m_home.postalCode = orEmpty(v); }
    void setHomeCountry(const QString& v) { m_home.country = orEmpty(v); }
    void setPostalStreet(const QString& v) { m_postal.street = orEmpty(v); }
    void setPostalCity(const QString& v) { m_postal.city = orEmpty(v); }
    void setPostalRegion(const QString& v) { m_postal.region = orEmpty(v); }
    void setPostalPostalCode(const QString& v) { m_postal.postalCode = orEmpty(v); }
    void setPostalCountry(const QString& v) { m_postal.country = orEmpty(v); }

    void setUrl(const QString& v) { m_url = orEmpty(v); }
    void setRole(const QString& v) { m_role = orEmpty(v); }
    void setBirthday(const QString& v) { m_birthday = orEmpty(v); }
    void setTelex(const QString& v) { m_telex = orEmpty(v); }

    /// Appends the address unchanged when it is filled (not blank).
    void addEmail(const QString& address);
    QStringList emails() const { return m_emails; }

    /// The card, every line ended by CR LF; REV carries the current UTC minute.
    QString toVCardText() const;
    /// The card with REV taken from `revision` (converted to UTC).
    QString toVCardText(const QDateTime& revision) const;
    QString toString() const { return toVCardText(); }

    /// Not null and not blank once the characters up to U+0020 are trimmed.
    static bool isFilled(const QString& s);
    /// "REV:" value for a moment: yyyyMMdd'T'HHmm"00Z" in UTC.
    static QString revisionText(const QDateTime& when);

private:
    struct Address {
        QString postOfficeBox = QStringLiteral("");
        QString street = QStringLiteral("");
        QString city = QStringLiteral("");
        QString region = QStringLiteral("");
        QString postalCode = QStringLiteral("");
        QString country = QStringLiteral("");
        bool anyFilled() const;
    };

    static QString orEmpty(const QString& v) { return v.isNull() ? QStringLiteral("") : v; }

    QString m_familyName = QStringLiteral("");
    QString m_givenName = QStringLiteral("");
    QString m_additionalNames = QStringLiteral("");
    QString m_namePrefix = QStringLiteral("");
    QString m_nickname = QStringLiteral("");
    QString m_title = QStringLiteral("");
    QString m_note = QStringLiteral("");
    QString m_orgName = QStringLiteral("");
    QString m_orgUnit = QStringLiteral("");
    QString m_workVoice1 = QStringLiteral("");
    QString m_workVoice2 = QStringLiteral("");
    QString m_homeVoice = QStringLiteral("");
    QString m_cellular = QStringLiteral("");
    QString m_car = QStringLiteral("");
    QString m_voice = QStringLiteral("");
    QString m_pager = QStringLiteral("");
    QString m_workFax = QStringLiteral("");
    QString m_homeFax = QStringLiteral("");
    QString m_homePhone = QStringLiteral("");
    QString m_isdn = QStringLiteral("");
    QString m_preferredPhone = QStringLiteral("");
    Address m_work;
    Address m_home;
    Address m_postal;
    QString m_url = QStringLiteral("");
    QString m_role = QStringLiteral("");
    QString m_birthday = QStringLiteral("");
    QString m_telex = QStringLiteral("");
    QStringList m_emails;
};
