#pragma once

#include "ParserStep.h"

#include <QStringList>
#include <vector>

/// Finds the first European VAT identification number in the lines,
/// normalises it (prefix + digits, no blanks or periods) and marks its line
/// as a VAT line (code 20).
class VatIdRecognizer : public ParserStep {
public:
    explicit VatIdRecognizer(std::shared_ptr<ProgressMonitor> monitor);

    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("VatIdRecognizer"); }

    /// The number found, or null.
    QString result;

    /// The normalised number in one upper-cased line, or null. The first
    /// pattern that matches decides, even when its match is then rejected.
    static QString recognizeVatId(const QString& upperText);
    bool setResultIfAbsent(const QString& value);
    /// The country table's value for the trimmed code, or null.
    static QString vatTableValue(const QString& code);

    /// The country prefixes with patterns of their own.
    static const QStringList& specialCountries();
    /// The wrapped patterns in search order.
    static const std::vector<std::shared_ptr<const Regex>>& vatPatterns();
};
