#pragma once

#include "ParserStep.h"

#include <QString>
#include <memory>

/// Finds a post-office box with its own ZIP, city and country in the
/// unclassified lines and classifies the lines it covers (code 13).
class PostBoxRecognizer : public ParserStep {
public:
    explicit PostBoxRecognizer(std::shared_ptr<ProgressMonitor> monitor);

    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("PostBoxRecognizer"); }
    virtual bool offerResult(const QString& poBox, const QString& zip, const QString& city, const QString& countryIso,
                             const QString& country);

    QString poBox;
    QString poZip;
    QString poCity;
    QString poCountryIso;
    QString poCountry;
    /// The state or territory code written between the box's town and ZIP
    /// code ("Kogarah NSW 1485"); null where none is written.
    QString poState;

private:
    struct Found {
        RegexMatch match;
        /// Where the box's line starts: the match of the whole box begins
        /// there, while the pattern's own match begins at the keyword.
        qsizetype start = -1;
    };
    Found findBox(const QString& text) const;

    std::shared_ptr<const Regex> m_expression;
};
