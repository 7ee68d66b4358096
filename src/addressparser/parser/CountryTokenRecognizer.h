#pragma once

#include "ParserStep.h"

#include <QString>
#include <memory>

/// A country standing alone on the line after an address, ZIP/city or
/// post-box line.
class CountryTokenRecognizer : public ParserStep {
public:
    explicit CountryTokenRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor)) {}

    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("CountryTokenRecognizer"); }
    virtual bool offerCountry(const QString& text);

    QString country;
};
