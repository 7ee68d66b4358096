#pragma once

#include "ParserStep.h"

#include <QString>
#include <QStringList>
#include <memory>

/// A country standing alone on the line after an address, ZIP/city or
/// post-box line.
class CountryTokenRecognizer : public ParserStep {
public:
    explicit CountryTokenRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor)) {}

    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("CountryTokenRecognizer"); }
    virtual bool offerCountry(const QString& text);
    /// Takes the first unclassified line that only names a country.
    void takeNameLine(TextLines& lines);

    QString country;
    /// The code of a country taken from a line that is nothing but its
    /// name, where the country table may not know that name ("Éire").
    QString countryIso;
    /// Country codes the parse already has evidence for (the rules, the
    /// dialling code of a phone number, the domain of an e-mail address).
    /// A line naming one of these countries is taken also where the address
    /// lines above it were not understood.
    QStringList knownIsos;
};
