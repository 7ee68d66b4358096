#include "AddressLineSplitter.h"

#include "OneLineAddressCutter.h"
#include "PatternSource.h"
#include "util/JavaString.h"
#include "util/Regex.h"

#include <algorithm>
#include <vector>

namespace {
const QString kDash = QStringLiteral(" - ");
const QString kJoiner = QStringLiteral("\r\n");
struct OtherSeparator {
    QString text;
    qsizetype minCount; // how often a line must use it to be cut there
};
const OtherSeparator kOtherSeparators[] = {
    {QStringLiteral(" \u2013 "), 1}, {QStringLiteral(" \u2014 "), 1}, {QStringLiteral(" / "), 3}};
constexpr qsizetype kOftenUsed = 3;


// Every occurrence cuts; with keepEmptyRest the text after the last one is
// a piece even when empty.
QStringList cutAt(const QString& text, const QString& separator, bool keepEmptyRest)
{
    QStringList pieces;
    if (text.isEmpty() || separator.isEmpty()) {
        if (!text.isEmpty())
            pieces << text;
        return pieces;
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(separator, from);
        if (at < 0)
            break;
        pieces << text.mid(from, at - from);
        from = at + separator.size();
    }
    const QString rest = text.mid(from);
    if (keepEmptyRest || !rest.isEmpty())
        pieces << rest;
    return pieces;
}

bool closesNumber(QChar c)
{
    return c.category() == QChar::Number_DecimalDigit || c == QLatin1Char(')') || c == QLatin1Char(']');
}

bool opensNumber(QChar c)
{
    return c.category() == QChar::Number_DecimalDigit || c == QLatin1Char('(') || c == QLatin1Char('[');
}

// "Schwarzstraße 16", "Holm 37a": a street and its house number.
bool endsWithHouseNumber(const QString& piece)
{
    static const std::shared_ptr<const Regex> street = Regex::compile(QStringLiteral("\\p{L}{3,}\\.?[ ]\\d{1,5}[a-zA-Z]?$"));
    return street->find(piece);
}

// "14467 Potsdam", "105 54 Athina": a code of digits, perhaps in two
// groups, and a word; the digits of a phone number run on.
bool startsWithZipAndTown(const QString& piece)
{
    static const std::shared_ptr<const Regex> zipTown =
        Regex::compile(QStringLiteral("^[ ]*\\d{3,5}(?:[ ]\\d{2,3})?[ ]+\\p{L}{2}"));
    return zipTown->find(piece);
}

// Cuts and re-joins as rejoinAtDashes. With onlyBareDigits a piece that
// opens with a bracket is not glued to the digits before it: where en dashes
// or slashes separate the parts of a one-line paste, "MA 02205 – (617)
// 555-0171" are a ZIP code and a new number, while "030 – 123 45 67" is one.
// With numberAtCut a cut is made only where a number ends the piece before
// it or starts the piece after it, or the piece after it is a street with its
// number: "Hauptstr. 5 – 80331 München", "Lille – 03 20 55 18 00", "Hotel
// Lindenhof – Hauptstr. 5", but not "34394 Esentepe – Şişli / İstanbul".
bool rejoin(QStringList& result, const QString& separator, const QString& text, bool onlyBareDigits,
            bool numberAtCut = false)
{
    const QStringList pieces = cutAt(text, separator, true);
    if (pieces.size() < 2)
        return false;
    // A stack with the first piece on top.
    std::vector<QString> stack(pieces.rbegin(), pieces.rend());
    while (!stack.empty()) {
        QString left = stack.back();
        stack.pop_back();
        if (stack.empty()) {
            result << left;
            return true;
        }
        QString right = stack.back();
        stack.pop_back();
        const bool shortPiece = JavaString::trim(left).size() < 4 || JavaString::trim(right).size() < 4;
        const bool digitGroup = !left.isEmpty() && !right.isEmpty() && closesNumber(left.back()) &&
                                (onlyBareDigits ? right.front().category() == QChar::Number_DecimalDigit &&
                                                      !startsWithZipAndTown(right)
                                                : opensNumber(right.front()));
        const QString rightEnd = JavaString::trim(right);
        const bool noNumberAtCut =
            numberAtCut && !(!left.isEmpty() && left.back().isDigit()) &&
            !(!right.isEmpty() && (right.front().isDigit() || right.front() == QLatin1Char('+') ||
                                   right.front() == QLatin1Char('('))) &&
            !endsWithHouseNumber(rightEnd);
        if (shortPiece || digitGroup || noNumberAtCut) {
            stack.push_back(left + separator + right);
            continue;
        }
        result << left;
        stack.push_back(right);
    }
    return true;
}
// "Galvanistraße 16 / Via Galvani 16": one street in two languages, the
// same house number on both sides of the slash; the first name stands for
// both, so the slash does not break the street line.
QString firstOfTwoLanguages(const QString& stretch)
{
    static const std::shared_ptr<const Regex> twoNames = Regex::compile(
        QStringLiteral("^((?=[^\\n/\\d]*\\p{L})[^\\n/\\d]*[ ](\\d{1,5}[a-zA-Z]?))[ ]+/[ ]+(?=[^\\n/\\d]*\\p{L})[^\\n/\\d]*[ ]\\2"
                       "(?=[ \\t\\r]*$)"),
        Regex::MultiLine);
    return stretch.contains(QLatin1Char('/')) ? twoNames->replaceAll(stretch, QStringLiteral("$1")) : stretch;
}

// The automatic split of one stretch of the text.
void splitAutomatically(const Regex& pattern, const QString& stretch, QStringList& result)
{
    for (const QString& piece : pattern.split(firstOfTwoLanguages(stretch))) {
        QStringList pieces;
        if (!rejoin(pieces, kDash, piece, false))
            pieces << piece;
        // One-line pastes also separate their parts by en or em dashes
        // or slashes; those are cut the same way. A slash only where
        // the line uses it again and again, so "Vertrieb / Marketing"
        // stays whole; counted line by line: three form lines such as
        // "PLZ / Ort: ..." are no one-line paste.
        for (const auto& [dashSeparator, minCount] : kOtherSeparators) {
            // pieces without the separator come back as they are (their
            // lines split and joined again), so they need no walk at all
            if (std::none_of(pieces.cbegin(), pieces.cend(),
                             [&dashSeparator = dashSeparator](const QString& p) { return p.contains(dashSeparator); }))
                continue;
            QStringList next;
            for (const QString& p : pieces) {
                QStringList lines;
                for (const QString& line : p.split(QLatin1Char('\n'))) {
                    QStringList cut;
                    const qsizetype uses = line.count(dashSeparator);
                    // used once or twice, a dash separates address or
                    // phone parts, which a number ends or starts; a
                    // subject "Quote request – cedar decking" stays whole
                    const bool often = uses >= kOftenUsed;
                    if (!(often || uses >= minCount) || !rejoin(cut, dashSeparator, line, true, !often))
                        lines << line;
                    else
                        lines << cut.join(kJoiner);
                }
                next << lines.join(QLatin1Char('\n'));
            }
            pieces = next;
        }
        result << pieces;
    }
}
} // namespace

const QStringList& AddressLineSplitter::SEPARATOR_CHOICES()
{
    static const QStringList choices{"<OFF>", "<AUTO>", "<TAB>", ",", ";", "-", "|"};
    return choices;
}

const QString& AddressLineSplitter::autoSplitPattern()
{
    static const QString text = PatternSource::text(QStringLiteral("autoSplit"));
    return text;
}

bool AddressLineSplitter::rejoinAtDashes(QStringList& result, const QString& separator, const QString& text)
{
    return rejoin(result, separator, text, false);
}

QString AddressLineSplitter::fixedSeparator(const QString& choice)
{
    if (choice.isEmpty() || choice == QLatin1String("<OFF>") || choice == QLatin1String("<AUTO>"))
        return QString();
    return choice == QLatin1String("<TAB>") ? QStringLiteral("\t") : choice;
}

QString AddressLineSplitter::splitLines(const QString& text, const QString& choice)
{
    if (choice.isEmpty() || choice == QLatin1String("<OFF>"))
        return text;
    QStringList result;
    if (choice == QLatin1String("<AUTO>")) {
        // A pattern that cannot be read or compiled is a fault of the
        // program, not of the text: it reaches the caller, which reports it
        // (and the next call tries again, a static whose making threw being
        // made anew).
        static const std::shared_ptr<const Regex> pattern = Regex::compile(autoSplitPattern());
        // the lines of a one-line address are stretches of their own, so
        // no re-join reaches across them
        for (const QString& stretch : OneLineAddressCutter::cutLines(text))
            splitAutomatically(*pattern, stretch, result);
    } else {
        result = cutAt(text, fixedSeparator(choice), false);
    }
    return result.join(kJoiner);
}

QStringList AddressLineSplitter::splitAllAtDashes(const QStringList& lines)
{
    if (lines.isEmpty())
        return lines;
    QStringList result;
    for (const QString& line : lines)
        if (!rejoinAtDashes(result, kDash, line))
            result << line;
    return result;
}
