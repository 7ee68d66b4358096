#pragma once

#include "ParserStep.h"

#include <QStringList>

class AddressVO;

/// Orders dialling codes shorter first, equal lengths as text.
struct CodeLengthComparator {
    static int compare(const QString& a, const QString& b);
    bool operator()(const QString& a, const QString& b) const { return compare(a, b) < 0; }
};

/// The country of the record's phone numbers, by the longest international
/// dialling code that begins a number ("+1 242 ..." is BS, not US).
class DiallingCodeCountryRecognizer : public ParserStep {
public:
    explicit DiallingCodeCountryRecognizer(std::shared_ptr<ProgressMonitor> monitor);

    /// Takes the record's phone fields now, so the worker never reads the record.
    void setSourceRecord(const AddressVO* record);
    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("DiallingCodeCountryRecognizer"); }
    bool recognize(const QString& text);
    QString countryIso() const { return m_countryIso; }

    static QString countryOfNumber(const QString& text);
    static int tableSize();

private:
    QStringList m_numbers;
    QString m_countryIso;
};
