#pragma once

#include "ParserStep.h"

#include <QString>
#include <memory>

/// A street text and its house number.
struct StreetResult {
    QString street;
    QString houseNumber;
};

/// Finds street lines among the unclassified lines: the first two give
/// street 1 and street 2, every matching line is classified as a street.
class StreetRecognizer : public ParserStep {
public:
    explicit StreetRecognizer(std::shared_ptr<ProgressMonitor> monitor);

    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("StreetRecognizer"); }
    /// 1: only lines that begin like a street; otherwise the general form.
    virtual void setMode(int mode) { m_mode = mode; }
    virtual void addStreetText(const QString& text);
    /// The house number is the trailing number group ("12 a", "3-5", "17/1");
    /// a text that starts with a digit stays whole.
    static void splitStreetAndNumber(const QString& text, StreetResult& result);
    /// Removes the address labels ("anschrift:", ...) from the start and end.
    static QString stripLabels(const QString& text);

    StreetResult street1Result;
    StreetResult street2Result;

private:
    StreetResult* freeResult();
    std::shared_ptr<const Regex> m_general;
    std::shared_ptr<const Regex> m_lineStart;
    int m_mode = 0;
};
