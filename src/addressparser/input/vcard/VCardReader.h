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
    QList<VCard> readCards(QIODevice& in, int* skipped = nullptr) const;
    /// No field of a record read from a card is longer: the main view
    /// parses at most this much text, so no parsed field can be either.
    static constexpr int MAX_FIELD_LENGTH = 4000;

    /// An empty record for no card; finished with the field suppression of
    /// the user's settings and the plausibility bounds of parsed records.
    static std::unique_ptr<AddressVO> convertCard(const VCard* card);
    /// The bounds of a parsed record, and MAX_FIELD_LENGTH for every field.
    static void applyPlausibility(AddressVO& record);
    static void applyProperty(const VersitProperty& property, AddressVO& record);
    /// Never throws: a failure is logged and the records converted before it
    /// are kept. `skipped` (when given) tells how many damaged cards were
    /// left out.
    std::vector<std::unique_ptr<AddressVO>> readRecords(QIODevice& in, int* skipped = nullptr) const;

private:
    QString m_encoding;
};
