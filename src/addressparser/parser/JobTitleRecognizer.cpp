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

#include <QMap>

#include <cctype>
#include <functional>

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

/// Walks an expression from `from` and calls `visit(index, character,
/// depth)` for each "(", ")" and "|" outside classes and escapes, with the
/// depth of groups before it; stops where `visit` returns false.
template <typename Visit> void forEachGroupMark(const QString& expression, qsizetype from, Visit visit)
{
    int depth = 0;
    bool inClass = false;
    for (qsizetype i = from; i < expression.size(); ++i) {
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
        } else if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('|')) {
            if (!visit(i, c, depth))
                return;
            depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        }
    }
}

/// The top-level alternatives of an expression: split at each "|" outside
/// groups, classes and escapes.
QStringList topAlternatives(const QString& expression)
{
    QStringList parts;
    qsizetype from = 0;
    forEachGroupMark(expression, 0, [&](qsizetype i, QChar c, int depth) {
        if (c == QLatin1Char('|') && depth == 0) {
            parts += expression.mid(from, i - from);
            from = i + 1;
        }
        return true;
    });
    parts += expression.mid(from);
    return parts;
}

/// Where the group opened at `open` closes; -1 when it does not.
qsizetype groupEnd(const QString& expression, qsizetype open)
{
    qsizetype end = -1;
    forEachGroupMark(expression, open, [&](qsizetype i, QChar c, int depth) {
        if (c == QLatin1Char(')') && depth == 1)
            end = i;
        return end < 0;
    });
    return end;
}

const QString& noLetterBefore()
{
    static const QString text = QStringLiteral("(?<![\\p{L}])");
    return text;
}

const QString& noLetterAfter()
{
    static const QString text = QStringLiteral("(?![\\p{L}])");
    return text;
}

/// The words of an alternative "(?<![\p{L}])(?:a|b|c)(?![\p{L}])", one
/// group of words between a word start and a word end; empty for any other
/// alternative.
QStringList wordsBetweenWordEnds(const QString& alternative)
{
    if (!alternative.startsWith(noLetterBefore() + QStringLiteral("(?:")) || !alternative.endsWith(noLetterAfter()))
        return {};
    const qsizetype open = noLetterBefore().size();
    if (groupEnd(alternative, open) != alternative.size() - noLetterAfter().size() - 1)
        return {};
    return topAlternatives(alternative.mid(open + 3, alternative.size() - noLetterAfter().size() - 1 - open - 3));
}

/// The length of the one literal character an alternative opens with (a
/// letter or digit, or a "\x{...}" escape), when no quantifier follows it;
/// 0 for any other opening.
qsizetype leadingLiteral(const QString& alternative)
{
    qsizetype length = 0;
    if (!alternative.isEmpty() && alternative.front().isLetterOrNumber()) {
        length = 1;
    } else if (alternative.startsWith(QLatin1String("\\x{"))) {
        const qsizetype close = alternative.indexOf(QLatin1Char('}'));
        length = close > 3 ? close + 1 : 0;
        for (qsizetype i = 3; length > 0 && i < close; ++i)
            if (!isxdigit(alternative.at(i).toLatin1()))
                length = 0;
    }
    if (length > 0 && length < alternative.size()) {
        const QChar next = alternative.at(length);
        if (next == QLatin1Char('?') || next == QLatin1Char('*') || next == QLatin1Char('+') || next == QLatin1Char('{'))
            return 0;
    }
    return length;
}

/// Whether a fragment's alternatives may stand beside those of other
/// fragments without their group: no option setting that would reach into
/// the alternatives after it; only groups, look-aheads and look-behinds.
bool splittable(const QString& fragment)
{
    for (qsizetype at = fragment.indexOf(QLatin1String("(?")); at >= 0; at = fragment.indexOf(QLatin1String("(?"), at + 2)) {
        const QStringView kind = QStringView(fragment).mid(at + 2, 2);
        if (!kind.startsWith(u':') && !kind.startsWith(u'=') && !kind.startsWith(u'!') && kind != u"<=" && kind != u"<!")
            return false;
    }
    return true;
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
    const QString& noLetterBefore = ::noLetterBefore();
    const QString& noLetterAfter = ::noLetterAfter();
    static const QString lettersMaybe = QStringLiteral("(?:\\p{L}+)?");
    static const QString wordMaybe = QStringLiteral("(?:\\p{L}+[ ])?");
    static const QString letters = QStringLiteral("\\p{L}+");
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
        const QStringList inner = wordsBetweenWordEnds(alternative);
        if (!inner.isEmpty()) {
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
        out += simplified(alternative);
    }
    return out.join(QLatin1Char('|'));
}

QString JobTitleRecognizer::byFirstLetter(const QStringList& alternatives)
{
    // For a yes/no search the order of alternatives does not matter, and
    // alternatives that open with the same letter share it: "c(?:hef|oach)"
    // finds what "chef|coach" finds, but a position whose letter opens no
    // alternative costs one test per letter instead of one per alternative.
    // A word start before the letter moves behind it: "(?<![\p{L}])cap"
    // and "c(?<![\p{L}]c)ap" find the same, and the alternatives after a
    // word start share that test. A group of words between word ends is
    // taken word by word.
    struct Rests {
        QStringList anywhere;
        QStringList afterWordStart;
    };
    QStringList unled;
    QStringList leads;
    QHash<QString, Rests> rests;
    const auto add = [&](const QString& alternative) {
        const bool wordStart = alternative.startsWith(noLetterBefore());
        const QString body = wordStart ? alternative.mid(noLetterBefore().size()) : alternative;
        const qsizetype length = leadingLiteral(body);
        if (length == 0) {
            unled += alternative;
            return;
        }
        const QString lead = body.left(length);
        if (!rests.contains(lead))
            leads += lead;
        (wordStart ? rests[lead].afterWordStart : rests[lead].anywhere) += body.mid(length);
    };
    for (const QString& alternative : alternatives) {
        const QStringList words = wordsBetweenWordEnds(alternative);
        if (words.size() < 2) {
            add(alternative);
            continue;
        }
        for (const QString& word : words)
            add(noLetterBefore() + word + noLetterAfter());
    }
    QStringList out;
    // Rests that end at a word end share that test too: "(?:a|b)(?![\p{L}])"
    // finds what "a(?![\p{L}])|b(?![\p{L}])" finds.
    const auto branches = [](const QStringList& rests) {
        QStringList plain, ended;
        for (const QString& rest : rests) {
            const qsizetype at = rest.size() - noLetterAfter().size();
            if (rest.endsWith(noLetterAfter()) && (at == 0 || rest.at(at - 1) != QLatin1Char('\\')) &&
                groupEnd(rest, at) == rest.size() - 1)
                ended += rest.left(at);
            else
                plain += rest;
        }
        if (!ended.isEmpty())
            plain += QStringLiteral("(?:") + ended.join(QLatin1Char('|')) + QLatin1Char(')') + noLetterAfter();
        return plain;
    };
    for (const QString& lead : leads) {
        const Rests& r = rests[lead];
        QStringList all = branches(r.anywhere);
        if (!r.afterWordStart.isEmpty())
            all += QStringLiteral("(?<![\\p{L}]") + lead + QStringLiteral(")(?:") +
                   branches(r.afterWordStart).join(QLatin1Char('|')) + QLatin1Char(')');
        out += lead + QStringLiteral("(?:") + all.join(QLatin1Char('|')) + QLatin1Char(')');
    }
    out += unled;
    return out.join(QLatin1Char('|'));
}

namespace {

/// The alternatives as a few expressions of at most `limit` characters,
/// each finding a text where one of its alternatives does. Alternatives
/// that open with the same letter stand together and share it, so each
/// expression opens with few letters, and a search passes quickly over
/// the positions where none of them stands.
QStringList groupedByFirstLetter(const QStringList& alternatives, qsizetype limit)
{
    QMap<QString, QStringList> byLead; // in the order of the letters
    QStringList pieces;
    for (const QString& alternative : alternatives) {
        QStringList words = wordsBetweenWordEnds(alternative);
        if (words.size() < 2)
            words = QStringList{alternative};
        else
            for (QString& word : words)
                word = noLetterBefore() + word + noLetterAfter();
        for (const QString& word : words) {
            const QString body = word.startsWith(noLetterBefore()) ? word.mid(noLetterBefore().size()) : word;
            const qsizetype length = leadingLiteral(body);
            if (length == 0)
                pieces += word;
            else
                byLead[body.left(length)] += word;
        }
    }
    // One piece per letter, halved where it would not fit.
    QStringList lettered;
    std::function<void(const QStringList&)> addPiece = [&](const QStringList& words) {
        const QString piece = JobTitleRecognizer::byFirstLetter(words);
        if (piece.size() <= limit || words.size() < 2) {
            lettered += piece;
            return;
        }
        addPiece(words.mid(0, words.size() / 2));
        addPiece(words.mid(words.size() / 2));
    };
    for (const QStringList& words : std::as_const(byLead))
        addPiece(words);
    pieces = lettered + pieces;
    QStringList expressions;
    QStringList group;
    qsizetype size = 0;
    for (const QString& piece : pieces) {
        if (!group.isEmpty() && size + 1 + piece.size() > limit) {
            expressions += group.join(QLatin1Char('|'));
            group.clear();
            size = 0;
        }
        size += (group.isEmpty() ? 0 : 1) + piece.size();
        group += piece;
    }
    if (!group.isEmpty())
        expressions += group.join(QLatin1Char('|'));
    return expressions;
}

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
            const QString yesNo = JobTitleRecognizer::yesNoFragment(fragment);
            if (splittable(yesNo))
                alternatives += topAlternatives(yesNo);
            else
                alternatives.append(QStringLiteral("(?:") + yesNo + QLatin1Char(')'));
        }
        // A text holds a title when any fragment is found in it; a search
        // for many of them at once passes over the text once instead of
        // once each. Each joined expression stays short enough to be turned
        // into machine code.
        if (join) {
            try {
                for (const QString& expression : groupedByFirstLetter(alternatives, Regex::kMachineCodeLength - 16))
                    out.joined.push_back(Regex::compile(expression));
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
