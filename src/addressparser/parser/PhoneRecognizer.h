#pragma once

#include "ParserStep.h"
#include "PhoneNumber.h"

#include <QStringList>
#include <optional>

/// Finds phone, fax, mobile and pager numbers. Pass 1 takes lines with a
/// phone label and a number; pass 2 takes lines that begin with a bare number.
class PhoneRecognizer : public ParserStep {
public:
    explicit PhoneRecognizer(std::shared_ptr<ProgressMonitor> monitor);

    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }
    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("PhoneRecognizer"); }

    bool addLabelledNumber(const QString& number, const QString& line);
    bool addUnlabelledNumber(const QString& number);
    /// A lower-cased line of two or more numbers, each after a label of its
    /// own: files every number by its own label. False, with nothing filed,
    /// when some number has no label in front of it.
    bool addSeveralLabelledNumbers(const QString& lowerLine);
    /// Second pass: a lower-cased line of a word, a colon and nothing but a
    /// number with its dialling code ("Prenotazioni: +39 ..."): files it as
    /// a bare number and marks the line.
    bool addNumberAfterAnyLabel(const QString& lowerLine, TextLines& lines, int index);
    /// Whether an unlabelled number at the start of a line is a ZIP code:
    /// followed by a word and of some country's ZIP shape, or alone on its
    /// line and of the shape of a country the text names. Numbers in a
    /// dialling-code form never are.
    static bool isZipOfLine(const QString& number, const QString& restOfLine, const TextLines& lines);

    // The result slots (empty until filled); the second pass seeds them.
    std::optional<PhoneNumber> phone, phone2, mobile, pager, fax;

    static PhoneNumber splitPhoneNumber(const QString& text);
    /// End of the digit run from `start` (see the split rules); -1 when the
    /// start is outside the text. stop: the stop character, or null for none.
    static qsizetype scanDigits(const QString& text, qsizetype start, QChar stop = QChar());
    /// Starts with one of the national mobile prefixes ("0171 ...").
    static bool isMobileNumber(const QString& number);
    /// Also a number written with a country code whose national part lies in
    /// a mobile range of that country ("+49 171 ...", "0043 664 ...").
    static bool isMobileNumberInAnyNotation(const QString& number);
    static const QStringList& mobilePrefixes();
    static QString stripCountryCode(const QString& text);
    static QString getExtension(const QString& text);
    static QString stripExtension(const QString& text);

    static std::shared_ptr<const Regex> phoneLinePattern();
    static std::shared_ptr<const Regex> numberPattern();
    static std::shared_ptr<const Regex> mobileLinePattern();

private:
    /// The lower-cased line carries a mobile label.
    bool namesMobile(const QString& lowerLine) const;
    /// In a national mobile range of the countries the text points at; the
    /// German prefixes where it points at none or at Germany.
    bool isNationalMobile(const QString& number) const;
    /// The number a labelled line offers is the ZIP code after a town, of
    /// the shape of a country the text points at.
    bool isZipAfterTown(const QString& lowerLine, const RegexMatch& number) const;

    QStringList m_countries;
    std::shared_ptr<const Regex> m_phoneLinePattern;
    std::shared_ptr<const Regex> m_numberPattern;
    int m_mode = 0;
};
