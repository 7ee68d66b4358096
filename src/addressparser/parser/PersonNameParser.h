#pragma once

#include "FirstNameSalutation.h"
#include "ParserStep.h"

#include <QStringList>
#include <memory>
#include <optional>

class AddressVO;

/// Looks for the line holding the person's name and breaks it into
/// salutation, degree, first and last name. In mode 2 only a line carrying a
/// salutation or title qualifies; mode 1 accepts any line and leaves the
/// person-or-company decision to its stage.
class PersonNameParser : public ParserStep {
public:
    explicit PersonNameParser(std::shared_ptr<ProgressMonitor> monitor);
    /// With a name pattern of the caller's own (the web-form extraction).
    PersonNameParser(std::shared_ptr<ProgressMonitor> monitor, std::shared_ptr<const Regex> namePattern);

    /// 1 or 2; anything else throws IllegalArgumentException "unknown mode".
    void setMode(int mode);
    int mode() const { return m_mode; }
    /// Tells the step that the record already names a company, so a line
    /// whose first name is unknown is no longer worth taking.
    void setCompanyKnown(bool known) { m_companyKnown = known; }
    /// True when the text holds a company's legal form ("GmbH", "Ltd").
    static bool holdsLegalForm(const QString& text);
    /// The name after a role written as its label ("Sales Director: John
    /// Miller", "Directeur commercial : Paul Martin"); null when the text
    /// before the first colon is no job title.
    static QString afterRoleLabel(const QString& text);
    /// The name without a role written after it and a comma; the text as
    /// it is when what follows the comma is no job title.
    static QString cutRoleAfterComma(const QString& text);
    /// The name without a one-word role before it ("Dachdeckermeister").
    static QString dropLeadingRole(const QString& text);
    /// "Anna Berg <anna@example.de>": a name shown with its mail address.
    static bool holdsMailAddress(const QString& text);
    /// Whether the last of several words starts with a small letter.
    static bool endsInSmallWord(const QString& text);
    /// Whether the first of several words is an abbreviation in capitals.
    static bool opensWithAbbreviation(const QString& text);
    /// The text from a title inside it on ("Praxis Dr. Anna Berg" gives
    /// "Dr. Anna Berg"); the text as it is when a salutation leads it.
    static QString fromInnerTitle(const QString& text);
    /// A short line that names a role and nothing else.
    static bool isRoleLine(const QString& text);
    /// True when the text is Hungarian, which writes the family name first.
    static bool usesSurnameFirst(const TextLines& lines);
    /// Swaps first and last name of a two-word name written surname first.
    static void readSurnameFirst(FirstNameSalutation& name);
    /// Whether the text holds only the lines of a postal address: no
    /// labelled line, e-mail or web address, no phone number.
    static bool isBarePostalAddress(const TextLines& lines);
    /// Whether no line above the given one holds any text.
    static bool isFirstTextLine(const TextLines& lines, int index);
    /// A line that is only a closing formula or greeting.
    static bool isClosingLine(const QString& text);
    /// Whether `rest` of line `index` reads as a person's whole name; fills
    /// `name` when it does.
    bool isSignature(int index, const QString& rest, const TextLines& lines, FirstNameSalutation& name,
                     bool twoSurnames) const;
    /// Whether the rest of line `index` names a place, not a person: a
    /// country alone, or a known place right above the ZIP/city line.
    static bool isPlaceLine(const TextLines& lines, int index, const QString& text);
    /// "J." and the like.
    static bool isInitial(const QString& word);
    /// Written as an abbreviation: with a dot, in brackets or with two capitals.
    static bool looksAbbreviated(const QString& word);
    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("PersonNameParser"); }

    /// The result; only ever filled from the accepted line.
    FirstNameSalutation name;

    /// Separates the leading salutation and titles, stores them into `name`
    /// and returns the rest; null for a text that is only a "Diplom" prefix.
    static QString splitAcademicTitle(const QString& text, FirstNameSalutation& name);
    /// First and last name of a name text; false when it is no name.
    static bool splitFullName(const QString& text, FirstNameSalutation& name);
    /// As above; with `twoSurnames` (the text comes from a Spanish-speaking
    /// context) the last two words of "Lucía Fernández Ortega" or
    /// "José Antonio Ruiz Delgado" are the two surnames.
    static bool splitFullName(const QString& text, FirstNameSalutation& name, bool twoSurnames);
    /// True when a line of the text points at Spanish or Portuguese naming:
    /// an e-mail or web address of such a country, the country's name or a
    /// closing formula of the language.
    static bool usesTwoSurnames(const TextLines& lines);
    /// The whole line where a practice's or office's words stand before the
    /// person's title ("Praxis Dr. Eva Roth"), else a null text.
    static QString practiceOfLine(const QString& text);
    /// Drops a nickname in quotes or brackets between two name words
    /// (Robert "Bob" Miller gives Robert Miller).
    static QString dropNickname(const QString& text);
    /// Takes the name from labelled form fields ("Vorname: ...",
    /// "Nachname: ...", "Anrede: ..."), marks their lines as the name and
    /// returns true; false when the lines hold no such form.
    bool takeLabelledFields(TextLines& lines);
    /// The title word that begins with a "Diplom" prefix.
    static QString diplomaTitleEnd(const QString& text, const QString& prefix, int index);
    /// splitFullName and getSalutation on a fresh value; empty when no name.
    static std::optional<FirstNameSalutation> parsePersonName(const QString& text);
    /// The built-in salutations followed by the user's words, trimmed.
    static void setUserSalutations(const QStringList& words);
    static QStringList salutations();
    static QString cutPrefix(const QString& prefix, const QString& text);
    /// True when every word of the text is a degree or title suffix
    /// ("MBA", "PhD", "rer. nat."), as written after a name.
    static bool isDegreeSuffix(const QString& text);

    /// The name stage with salutation or title: fills salutation, first and
    /// last name of the record where they are empty.
    static void storeName(const FirstNameSalutation& name, AddressVO& record);
    /// The name stage that decides between person and company.
    static void storeNameOrCompany(const FirstNameSalutation& name, AddressVO& record, TextLines& lines);

    /// Installs the title splitting the contact record asks for.
    static void installServices();

private:
    std::shared_ptr<const Regex> m_namePattern;
    int m_mode = 1;
    bool m_companyKnown = false;
};
