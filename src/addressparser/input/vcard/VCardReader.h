#pragma once

#include "VCardParser.h"

#include <memory>
#include <vector>

class AddressVO;

/// Reads vCard bytes into cards or contact records, with a named encoding
/// or, without one, the file-text rule.
class VCardReader {
public:
    VCardReader() = default;
    explicit VCardReader(const QString& encodingName) : m_encoding(encodingName) {}

    void setEncoding(const QString& name) { m_encoding = name; }
    QString getEncoding() const { return m_encoding; }

    /// Throws VCardFormatException for a text that is no readable vCard and
    /// "Encoding " + name + "not supported." for an unknown encoding.
    QList<VCard> readCards(QIODevice& in) const;
    /// An empty record for no card; finished with the field suppression of
    /// the user's settings.
    static std::unique_ptr<AddressVO> convertCard(const VCard* card);
    static void applyProperty(const VersitProperty& property, AddressVO& record);
    /// Never throws: a failure is logged and the records converted before it are kept.
    std::vector<std::unique_ptr<AddressVO>> readRecords(QIODevice& in) const;

private:
    QString m_encoding;
};
