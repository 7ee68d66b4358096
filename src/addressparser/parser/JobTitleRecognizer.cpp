#include "JobTitleRecognizer.h"

#include "CompanyRecognizer.h"
#include "FieldLabelTable.h"
#include "FirstNameTable.h"
#include "LabelledLines.h"
#include "PersonNameParser.h"
#include "PropertiesLoader.h"
#include "RecentAnswers.h"
#include "util/AppLogger.h"
#include "util/HiddenTextDecoder.h"
#include "util/JavaString.h"
#include "util/StringUtil.h"


JobTitleRecognizer::JobTitleRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor)) {}

namespace {

struct TitleExpressions {
    std::vector<std::shared_ptr<const Regex>> each;
    std::vector<std::shared_ptr<const Regex>> joined;
};

/// Whether a fragment means the same inside a longer expression: no
/// reference to a group by its number, no quoting that could run past its
/// end.
bool joinable(const QString& fragment)
{
    static const std::shared_ptr<const Regex> numbered =
        Regex::compile(QStringLiteral("\\\\(?:[1-9gkQ]|E)|\\(\\?(?:[-+0-9R&]|P[=>])"));
    return !numbered->find(fragment);
}

/// The top-level alternatives of an expression: split at each "|" outside
/// groups, classes and escapes.
QStringList topAlternatives(const QString& expression)
{
    QStringList parts;
    int depth = 0;
    bool inClass = false;
    qsizetype from = 0;
    for (qsizetype i = 0; i < expression.size(); ++i) {
        const QChar c = expression.at(i);
        if (c == QLatin1Char('\\')) {
            ++i; // the escaped character
        } else if (inClass) {
            inClass = c != QLatin1Char(']');
        } else if (c == QLatin1Char('[')) {
            inClass = true;
            // A "]" right after the opening (or after "^") stands for itself.
            if (i + 1 < expression.size() && expression.at(i + 1) == QLatin1Char('^'))
                ++i;
            if (i + 1 < expression.size() && expression.at(i + 1) == QLatin1Char(']'))
                ++i;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (c == QLatin1Char('|') && depth == 0) {
            parts += expression.mid(from, i - from);
            from = i + 1;
        }
    }
    parts += expression.mid(from);
    return parts;
}

/// Where the group opened at `open` closes; -1 when it does not.
qsizetype groupEnd(const QString& expression, qsizetype open)
{
    int depth = 0;
    bool inClass = false;
    for (qsizetype i = open; i < expression.size(); ++i) {
        const QChar c = expression.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
        } else if (inClass) {
            inClass = c != QLatin1Char(']');
        } else if (c == QLatin1Char('[')) {
            inClass = true;
            if (i + 1 < expression.size() && expression.at(i + 1) == QLatin1Char('^'))
                ++i;
            if (i + 1 < expression.size() && expression.at(i + 1) == QLatin1Char(']'))
                ++i;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && --depth == 0) {
            return i;
        }
    }
    return -1;
}

/// Whether the rest of an alternative, once what stood before it is cut
/// off, is still an expression of its own: not empty, and not opening with
/// a quantifier that bound to the part cut off.
bool standsAlone(const QString& rest)
{
    if (rest.isEmpty())
        return false;
    const QChar c = rest.front();
    return c != QLatin1Char('*') && c != QLatin1Char('+') && c != QLatin1Char('?') && c != QLatin1Char('{');
}

} // namespace

QString JobTitleRecognizer::yesNoFragment(const QString& fragment)
{
    // Whether a text holds a title does not depend on the letters a title
    // may have in front of it, only what a match captures does. A leading
    // run of letters after a word start ("(?<![\p{L}])(?:\p{L}+)?manager")
    // is found wherever the rest is found, a leading word and blank after a
    // word start wherever the rest is found after a word start, and a
    // word start with at least one letter wherever a letter precedes the
    // rest. Without the leading letter class the search can skip the
    // positions where no title's first letters stand.
    static const QString noLetterBefore = QStringLiteral("(?<![\\p{L}])");
    static const QString lettersMaybe = QStringLiteral("(?:\\p{L}+)?");
    static const QString wordMaybe = QStringLiteral("(?:\\p{L}+[ ])?");
    static const QString letters = QStringLiteral("\\p{L}+");
    static const QString noLetterAfter = QStringLiteral("(?![\\p{L}])");
    const auto simplified = [&](const QString& alternative) -> QString {
        if (!alternative.startsWith(noLetterBefore))
            return alternative;
        const QString after = alternative.mid(noLetterBefore.size());
        if (after.startsWith(lettersMaybe) && standsAlone(after.mid(lettersMaybe.size())))
            return after.mid(lettersMaybe.size());
        if (after.startsWith(wordMaybe) && standsAlone(after.mid(wordMaybe.size())))
            return noLetterBefore + after.mid(wordMaybe.size());
        if (after.startsWith(letters) && standsAlone(after.mid(letters.size())))
            return QStringLiteral("(?<=\\p{L})") + after.mid(letters.size());
        return alternative;
    };
    QStringList out;
    for (const QString& alternative : topAlternatives(fragment)) {
        // "(?<![\p{L}])(?:a|b|(?:\p{L}+)?c)(?![\p{L}])": each inner
        // alternative stands for the same as a whole alternative of its own.
        if (alternative.startsWith(noLetterBefore + QStringLiteral("(?:")) && alternative.endsWith(noLetterAfter)) {
            const qsizetype open = noLetterBefore.size();
            const qsizetype close = groupEnd(alternative, open);
            if (close == alternative.size() - noLetterAfter.size() - 1) {
                const QStringList inner = topAlternatives(alternative.mid(open + 3, close - open - 3));
                QStringList kept;
                for (const QString& part : inner) {
                    const QString alone = simplified(noLetterBefore + part + noLetterAfter);
                    if (alone.startsWith(noLetterBefore) || inner.size() == 1)
                        kept += part;
                    else
                        out += alone;
                }
                if (!kept.isEmpty())
                    out += noLetterBefore + QStringLiteral("(?:") + kept.join(QLatin1Char('|')) + QLatin1Char(')') +
                           noLetterAfter;
                continue;
            }
        }
        out += simplified(alternative);
    }
    return out.join(QLatin1Char('|'));
}

namespace {

const TitleExpressions& titleExpressions()
{
    // Deciphered and compiled once: the table is read only, and a parse
    // would otherwise decipher every fragment for every line.
    static const TitleExpressions expressions = [] {
        static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("JobTitleRecognizer"));
        TitleExpressions out;
        QStringList alternatives;
        bool join = true;
        for (const QString& value :
             PropertiesLoader::loadFromResource(QString::fromLatin1(JobTitleRecognizer::RESOURCE))->values()) {
            const QString fragment = HiddenTextDecoder::decode(value);
            if (fragment.isEmpty())
                continue;
            try {
                out.each.push_back(Regex::compile(QStringLiteral(".*(") + fragment + QStringLiteral(")")));
            } catch (const std::exception& e) {
                LOG->errorWithCause(QStringLiteral("Cannot build a job-title expression"), e);
                continue;
            }
            join = join && joinable(fragment);
            alternatives.append(QStringLiteral("(?:") + JobTitleRecognizer::yesNoFragment(fragment) + QLatin1Char(')'));
        }
        // A text holds a title when any fragment is found in it; a search
        // for many of them at once passes over the text once instead of
        // once each. Each joined expression stays short enough to be turned
        // into machine code.
        if (join) {
            try {
                QStringList group;
                qsizetype length = 0;
                const auto flush = [&] {
                    if (!group.isEmpty())
                        out.joined.push_back(Regex::compile(group.join(QLatin1Char('|'))));
                    group.clear();
                    length = 0;
                };
                for (const QString& alternative : alternatives) {
                    if (length + alternative.size() + 1 > Regex::kMachineCodeLength - 16)
                        flush();
                    group.append(alternative);
                    length += alternative.size() + 1;
                }
                flush();
            } catch (const std::exception&) {
                out.joined.clear(); // the single expressions serve
            }
        }
        return out;
    }();
    return expressions;
}

/// Several steps of one parse ask about the same role text, and a search
/// for titles passes over every joined expression when the text holds
/// none; the answer depends on the (lower-case) text alone.
RecentAnswers<bool>& recentTitleAnswers()
{
    thread_local RecentAnswers<bool> answers;
    return answers;
}

} // namespace

const std::vector<std::shared_ptr<const Regex>>& JobTitleRecognizer::titlePatterns()
{
    return titleExpressions().each;
}

const std::vector<std::shared_ptr<const Regex>>& JobTitleRecognizer::joinedTitlePatterns()
{
    const TitleExpressions& expressions = titleExpressions();
    return expressions.joined.empty() ? expressions.each : expressions.joined;
}

bool JobTitleRecognizer::isJobTitleText(const QString& text)
{
    if (text.isNull())
        return false;
    const QString lower = JavaString::toLowerCase(text);
    RecentAnswers<bool>& recent = recentTitleAnswers();
    if (const bool* known = recent.find(lower))
        return *known;
    bool holdsTitle = false;
    for (const auto& pattern : joinedTitlePatterns()) {
        if (pattern->find(lower)) {
            holdsTitle = true;
            break;
        }
    }
    recent.add(lower, holdsTitle);
    return holdsTitle;
}

bool JobTitleRecognizer::isDepartmentOnly(const QString& text)
{
    // "Einkauf", "Vertrieb & Marketing", "Accounts Payable": where the
    // person works, not what the person is.
    static const std::shared_ptr<const Regex> departments = Regex::compile(QStringLiteral(
        "^(?:(?:abteilung|department|dept\\.?)[ ]+)?"
        "(?:einkauf|vertrieb|verkauf|marketing|buchhaltung|kreditorenbuchhaltung|finanzbuchhaltung|personal"
        "|personalabteilung|kundenservice|kundendienst|kundenbetreuung|innendienst|au\\x{00DF}endienst|disposition"
        "|controlling|rechnungswesen|empfang|sekretariat|redaktion|finanzen|logistik|export|wareneingang|versand"
        "|sales|purchasing|procurement|accounting|accounts(?:[ ]+(?:payable|receivable))?|finance|human[ ]+resources"
        "|hr|customer[ ]+service|support|operations|logistics|receiving|goods[ ]+in)"
        "(?:[ ]*(?:&|und|and|/|,)[ ]*(?:einkauf|vertrieb|verkauf|marketing|logistik|sales|purchasing|logistics"
        "|operations|finanzen|finance|controlling))*$"));
    return departments->find(JavaString::toLowerCase(StringUtil::trimToLetters(text)));
}

bool JobTitleRecognizer::isShortWordLine(const QString& text)
{
    const QString t = JavaString::trim(text);
    if (t.isEmpty() || t.count(QLatin1Char(' ')) > 3 || PersonNameParser::holdsLegalForm(t))
        return false;
    for (const QChar c : t)
        if (!c.isLetter() && c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('\''))
            return false;
    return true;
}

bool JobTitleRecognizer::isFemaleRole(const QString& title)
{
    // "Leiterin", "Geschäftsführerin", "Apothekerin": the role with "-in"
    // after the male form; "Ärztin" and "Anwältin" change their vowel too.
    if (title.isEmpty())
        return false;
    for (const QString& raw : title.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString word = JavaString::toLowerCase(StringUtil::trimToLetters(raw));
        if (word.size() < 6 || !word.endsWith(QLatin1String("in")))
            continue;
        if (word.endsWith(QStringLiteral("\u00E4rztin")) || word.endsWith(QStringLiteral("anw\u00E4ltin")))
            return true;
        if (isJobTitleText(word) && isJobTitleText(word.chopped(2)))
            return true;
    }
    return false;
}

QString JobTitleRecognizer::withoutCompany(const QString& title, QString* employer)
{
    // "Chief Medical Officer, Lakeview Health Partners": the employer after
    // the comma is no part of the role.
    const qsizetype comma = title.indexOf(QLatin1Char(','));
    if (comma <= 0)
        return title;
    static const std::shared_ptr<const Regex> hints = [] {
        try {
            return Regex::compile(CompanyRecognizer::hintPatternText(), Regex::IgnoreCase);
        } catch (const std::exception&) {
            return std::shared_ptr<const Regex>();
        }
    }();
    const QString after = JavaString::trim(title.mid(comma + 1));
    const bool company = PersonNameParser::holdsLegalForm(after) ||
                         (hints && hints->find(JavaString::toLowerCase(after)));
    if (!company)
        return title;
    if (employer)
        *employer = after;
    return StringUtil::trimToLetters(title.left(comma));
}

bool JobTitleRecognizer::mayBeTitleLine(const QString& text)
{
    // An address for mail or the web is no role ("sales@..."), nor is a
    // line that names a person after a label ("Geschäftsführer: Klaus
    // Berger" beside the signer, "Attn: Kayla Brooks, ...").
    if (text.contains(QLatin1Char('@')) || text.contains(QLatin1String("www.")) ||
        text.contains(QLatin1String("://")))
        return false;
    if (!PersonNameParser::afterRoleLabel(text).isNull())
        return false;
    const LabelledLines::Split split = LabelledLines::split(text);
    if (!split.found || split.separator != QLatin1Char(':'))
        return true;
    if (FieldLabelTable::isPersonConcept(FieldLabelTable::conceptOf(split.label)))
        return false;
    const QString firstWord = split.value.section(QLatin1Char(' '), 0, 0);
    return FirstNameTable::genderOf(firstWord).isNull();
}

void JobTitleRecognizer::parse(TextLines& lines)
{
    // A department beside the name ("Personalabteilung" above "Frau Hiltl",
    // "Leiterin Personal" below) gives way to a role written elsewhere.
    QString department;
    ClassifiedLine* departmentLine = nullptr;
    for (int i = 0; i < lines.size() && jobTitle.isNull(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        const QString text = line->getText();
        // "Head of Research, Lakeshore Analytics Ltd": the company step took
        // the firm after the comma; the words before it are still the role.
        const bool roleBeforeFirm = line->getCode() == ClassifiedLine::Company &&
                                    CompanyRecognizer::cutRoleBefore(JavaString::trim(text)) != JavaString::trim(text);
        if (!line->isUndefined() && !roleBeforeFirm)
            continue;
        // A role in two languages stands on two lines once the bar between
        // them is cut ("Rheolwr Prosiect | Project Manager"): the second one
        // counts when a short line of words parts it from the name.
        const bool secondBelowName = i > 1 && lines.getLine(i - 2)->isName() &&
                                     lines.getLine(i - 1)->isUndefined() &&
                                     isShortWordLine(lines.getLine(i - 1)->getText());
        const bool nextToName = (i > 0 && lines.getLine(i - 1)->isName()) ||
                                (i + 1 < lines.size() && lines.getLine(i + 1)->isName()) || secondBelowName;
        if (!nextToName || !mayBeTitleLine(text))
            continue;
        if (!containsJobTitle(JavaString::toLowerCase(text)))
            continue;
        QString cut;
        const QString title = roleBeforeFirm ? StringUtil::trimToLetters(text.left(text.indexOf(QLatin1Char(','))))
                                             : withoutCompany(StringUtil::trimToLetters(text), &cut);
        if (!title.isEmpty() && isDepartmentOnly(title)) {
            if (!departmentLine) {
                department = title;
                departmentLine = line;
            }
        } else if (!title.isEmpty()) {
            jobTitle = title;
            employer = cut;
            if (!roleBeforeFirm)
                lines.setCode(line, ClassifiedLine::JobTitle);
        }
    }
    if (jobTitle.isNull())
        jobTitle = withoutCompany(titleOnNameLine(lines), &employer);
    if (jobTitle.isNull() && departmentLine) {
        jobTitle = department;
        lines.setCode(departmentLine, ClassifiedLine::JobTitle);
    }
}

QStringList JobTitleRecognizer::nameLineSegments(const QString& text)
{
    // Imprints and exhibitor lists put the role in front as a label
    // ("Geschäftsführer: Anna Berg"), signatures after the name
    // ("Anna Berg | Einkauf", "Anna Berg, Head of Sales"). The first piece
    // after the label is the name itself and is never offered.
    static const std::shared_ptr<const Regex> separator =
        Regex::compile(QStringLiteral("[ \\t]*(?:[|,;/\\x{00B7}\\x{2022}()]|[ \\t][\\x{2013}\\x{2014}\\-])[ \\t]*"));
    QStringList segments;
    QString rest = text;
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon > 0) {
        segments += text.left(colon);
        rest = text.mid(colon + 1);
    }
    qsizetype from = 0;
    bool first = true;
    for (const RegexMatch& m : separator->searchAll(rest)) {
        if (!first)
            segments += rest.mid(from, m.capturedStart() - from);
        first = false;
        from = m.capturedEnd();
    }
    if (!first)
        segments += rest.mid(from);
    return segments;
}

QString JobTitleRecognizer::titleOnNameLine(TextLines& lines) const
{
    // "Inh. Kristin Ahlgrimm": the owner's mark before the name, kept as
    // written with its dot.
    static const std::shared_ptr<const Regex> owner = Regex::compile(
        QStringLiteral("^[ \\t]*(inh\\.|inhaber(?:in)?|mitinhaber(?:in)?|owner|propri\\x{00E9}taire|titolare)[ \\t]+\\p{L}"),
        Regex::IgnoreCase);
    for (int i = 0; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isName())
            continue;
        const RegexMatch mark = owner->search(line->getText());
        if (mark.hasMatch())
            return mark.captured(1);
        for (const QString& segment : nameLineSegments(line->getText())) {
            const QString title = StringUtil::trimToLetters(segment);
            // A role is a few words; a longer piece is a sentence or an address.
            if (title.isEmpty() || title.size() > 60 || title.count(QLatin1Char(' ')) > 5)
                continue;
            // "Herr Pfeil (Einkauf)": a department in brackets is a remark
            // on where to find the person.
            if (line->getText().contains(QLatin1Char('(') + title) && isDepartmentOnly(title))
                continue;
            if (containsJobTitle(JavaString::toLowerCase(title)))
                return title;
        }
    }
    return QString();
}

bool JobTitleRecognizer::containsJobTitle(const QString& text) const
{
    if (text.isNull() || shouldStop())
        return false;
    RecentAnswers<bool>& recent = recentTitleAnswers();
    if (const bool* known = recent.find(text))
        return *known;
    for (const auto& pattern : joinedTitlePatterns()) {
        if (shouldStop())
            return false; // a search cut short answers nothing worth keeping
        if (pattern->find(text, this)) {
            recent.add(text, true);
            return true;
        }
    }
    if (!shouldStop())
        recent.add(text, false);
    return false;
}

bool JobTitleRecognizer::setJobTitleOnce(const QString& text)
{
    if (!jobTitle.isNull())
        return false;
    jobTitle = text;
    return true;
}
