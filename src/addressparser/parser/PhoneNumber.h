#pragma once

#include <QString>

/// A phone text, either unsplit (only the raw text) or split into country
/// code (prefix as written: "+49", "0049", "++49"), area code with its trunk
/// zero ("0211") and subscriber number.
class PhoneNumber {
public:
    /// Unsplit: the raw text kept as given.
    explicit PhoneNumber(const QString& rawText) : m_rawText(rawText) {}
    /// Split: each part trimmed, an empty part null.
    PhoneNumber(const QString& rawText, const QString& countryCode, const QString& areaCode,
                const QString& subscriberNumber);

    bool isSplit() const { return !m_subscriberNumber.isNull(); }
    QString rawText() const { return m_rawText; }
    QString countryCode() const { return m_countryCode; }
    QString areaCode() const { return m_areaCode; }
    QString subscriberNumber() const { return m_subscriberNumber; }
    /// Unsplit: the raw text; split: the present parts joined by one blank.
    QString toString() const;

private:
    QString m_rawText;
    QString m_countryCode;
    QString m_areaCode;
    QString m_subscriberNumber;
};
