#pragma once

#include "ParserStep.h"

#include <QString>
#include <memory>

/// What the ZIP/city step found.
struct ZipCityResult {
    QString country;
    /// "DE", "CH" or "AT" when the step decided the country.
    QString countryIso;
    QString zip;
    QString city;
    QString state;
};

/// Finds the ZIP/city line of a German, Swiss or Austrian address, decides
/// the country from the prefix before the ZIP, the ZIP itself or the line
/// after it, guesses the state and marks the lines it used (code 5).
class ZipCityRecognizer : public ParserStep {
public:
    explicit ZipCityRecognizer(std::shared_ptr<ProgressMonitor> monitor);

    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("ZipCityRecognizer"); }
    /// True when the line is a ZIP/city line; the first such line fills the result.
    virtual bool matchLine(const QString& text);
    virtual bool offerResult(const QString& city, const QString& zip, const QString& country);
    virtual void resolveCountryAndState(ZipCityResult& r);

    ZipCityResult result;
    /// The country the record already held; a five-digit ZIP is only taken
    /// as German when neither it nor the line names another country.
    QString recordCountry;

private:
    bool guessStateOn() const;
    std::shared_ptr<const Regex> m_pattern;
};
