#pragma once

#include "ParserStep.h"

#include <QStringList>
#include <memory>

/// Finds the job-title line: an unclassified line holding a job-title
/// expression directly above or below a name line (code 12); failing that,
/// a role written on the name line itself.
class JobTitleRecognizer : public ParserStep {
public:
    static constexpr const char* RESOURCE = "orv2/addressparser/parser/res/jobtitle.properties";

    explicit JobTitleRecognizer(std::shared_ptr<ProgressMonitor> monitor);

    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("JobTitleRecognizer"); }

    /// True when any expression is found in the text as given.
    bool containsJobTitle(const QString& text) const;
    /// Stores the text while no job title is set.
    bool setJobTitleOnce(const QString& text);

    /// The pieces of a name line that may hold the role: a label before
    /// the first colon and every piece after the name's separator.
    static QStringList nameLineSegments(const QString& text);
    /// A role written on the name line itself, or a null text.
    QString titleOnNameLine(TextLines& lines) const;

    /// The deciphered fragments, each wrapped as ".*(" + fragment + ")".
    static const std::vector<std::shared_ptr<const Regex>>& titlePatterns();
    /// A few expressions that find a text where any of titlePatterns()
    /// finds one, each of many fragments; titlePatterns() itself where the
    /// fragments can not be joined.
    static const std::vector<std::shared_ptr<const Regex>>& joinedTitlePatterns();
    /// A fragment that finds a text exactly where the given one does, for
    /// the joined yes/no search: the letters or word a title may have in
    /// front of it are left to the title's own start.
    static QString yesNoFragment(const QString& fragment);
    /// One expression that finds a text exactly where any of the given
    /// alternatives does, with the alternatives that open with the same
    /// letter sharing it.
    static QString byFirstLetter(const QStringList& alternatives);
    /// Whether a text (any case) holds a word of the job-title table.
    static bool isJobTitleText(const QString& text);
    /// False for lines that cannot hold the contact's role: mail and web
    /// addresses, and another person named after a label.
    static bool mayBeTitleLine(const QString& text);
    /// The title without an employer written after a comma; `employer`,
    /// when given, receives the words cut off.
    static QString withoutCompany(const QString& title, QString* employer = nullptr);
    /// Whether a title names a German role in its female form.
    static bool isFemaleRole(const QString& title);
    /// Whether a text names only a department ("Einkauf", "Accounts
    /// Payable"), which is the role only where nothing else gives one.
    static bool isDepartmentOnly(const QString& text);
    /// Up to four words of letters and nothing else, no company's name.
    static bool isShortWordLine(const QString& text);

    QString jobTitle;
    /// The employer written after the role's comma, which the title lost.
    QString employer;
};
