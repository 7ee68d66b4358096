#pragma once

#include "CompanyPassMode.h"
#include "ParserStep.h"

#include <memory>

/// Finds the line that names the contact's company and marks it (code 2).
/// At most one company per step: once found, every further line is refused.
class CompanyRecognizer : public ParserStep {
public:
    static constexpr const char* HINT_RESOURCE = "orv2/addressparser/parser/res/company_hint.properties";

    explicit CompanyRecognizer(std::shared_ptr<ProgressMonitor> monitor);

    void setPassMode(const CompanyPassMode& mode) { m_passMode = mode.value(); }
    /// 1, 2 or 3 as CompanyPassMode; any other value makes parse do nothing.
    void setPassMode(int value) { m_passMode = value; }
    /// The text was one line cut at its commas: the position pass then
    /// takes no lone word, which is a district or a town there.
    void setOneLineInput(bool oneLine) { m_oneLineInput = oneLine; }
    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("CompanyRecognizer"); }

    /// Refuses web addresses, e-mail lines, markup brackets and lines ending
    /// in a digit; cuts a leading label. On success `company` is set.
    bool acceptCompanyLine(const QString& text);
    /// False for a line that is a label alone, a greeting or a sentence, or
    /// a value labelled as something else than a company; a company's label
    /// is cut from `text`.
    static bool acceptLabelledText(QString& text);
    static bool isSentence(const QString& text);
    /// "Impressum", "Contact us", "Mentions légales": a page's heading.
    static bool isHeading(const QString& text);
    /// An order item with quantity or price, or a line for a person's
    /// attention, without a legal form.
    static bool namesGoodsOrPerson(const QString& text);
    /// Whether line `index` is a role standing next to a name line.
    static bool isRoleBesideName(const TextLines& lines, int index);
    bool findCompanyByPattern(TextLines& lines, const Regex* pattern);

    /// The text up to the legal form that ends at `formEnd` when a separator
    /// and more text follow it ("Muster GmbH, Frau Berg"), else the text.
    static QString cutAfterLegalForm(const QString& text, qsizetype formEnd);
    // The firm of a "Role, Firm Ltd" line; any other text as it is.
    static QString cutRoleBefore(const QString& text);
    /// One word, known as a first name ("Mike", "Fiona,").
    static bool isLoneFirstName(const QString& text);
    /// Whether a line is a country alone or a street line named by its type
    /// word, without a legal form: no company then.
    static bool isPlaceLine(const QString& text);
    // A line that is only a form of address ("Frau", "Herrn", "Mme").
    static bool isFormOfAddress(const QString& text);
    // A state or town followed by its country after a comma ("Gujarat, India").
    static bool isRegionOfCountry(const QString& text);
    /// Whether a text holds a word that marks a company ("Praxis",
    /// "Associates", "Holzbau") though no legal form.
    static bool holdsCompanyWord(const QString& text);
    /// Two family names joined by "&", "+" or "und" ("Bauer & Klein").
    static bool isPartnershipName(const QString& text);
    /// Two or more words, all of them words of a name line (code 1).
    static bool repeatsNameLine(const TextLines& lines, const QString& text);

    /// The expression of the hint words (read whole, "#" lines dropped).
    static QString hintPatternText();

    QString company;

private:
    void findCompanyByPosition(TextLines& lines);

    std::shared_ptr<const Regex> m_companyPattern;
    std::shared_ptr<const Regex> m_hintPattern;
    int m_passMode = 1;
    bool m_oneLineInput = false;
};
