#include "CountryEvidence.h"

#include "CountryTable.h"
#include "DiallingCodeCountryRecognizer.h"
#include "PackedTable.h"
#include "PropertiesLoader.h"
#include "RecentAnswers.h"
#include "TextLines.h"
#include "TopLevelDomainTable.h"
#include "util/JavaString.h"
#include "util/Regex.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace {

struct ZipShapes {
    // country -> the shapes of its ZIP examples ("9999-999")
    QHash<QString, QStringList> profiles;
    // country -> its ZIP expression anchored at both ends
    std::map<QString, std::shared_ptr<const Regex>> whole;
    // the countries whose shape is evidence, with an expression that finds a
    // code of that shape between word boundaries, letters in capitals as
    // codes are written (a word in lower case is no code)
    std::map<QString, std::shared_ptr<const Regex>> distinct;
    // the same countries in the same order, each with the shapes of its
    // examples written without blanks (none: any code of the expression counts)
    struct Distinct {
        QString iso;
        std::shared_ptr<const Regex> pattern;
        bool anyShape = true;
        QStringList bareShapes;
        // texts every match contains: a text without one of them holds no
        // code of the shape, and the search is spared
        QStringList required;
    };
    std::vector<Distinct> distinctShapes;
    // the shapes of all countries' examples, and whether some country with
    // an expression has no examples (then any shape may fit)
    QSet<QString> allProfiles;
    bool someUnprofiled = false;
    // whether every example has a digit (then a text without one fits none)
    bool digitInEvery = true;
};

// The runs of plain letters, digits, blanks and dashes an expression
// without alternatives needs outside its groups and classes: "LV-" and "-"
// for "LV-\d{4}-\d", "CP " for "CP [1-3]\d". A character under a
// quantifier may be missing and ends the run before it.
QStringList requiredRuns(const QString& expr)
{
    QStringList runs;
    if (expr.contains(QLatin1Char('|')))
        return runs;
    QString run;
    const auto flush = [&runs, &run] {
        if (!run.isEmpty())
            runs.append(run);
        run.clear();
    };
    int depth = 0;
    for (qsizetype i = 0; i < expr.size(); ++i) {
        const char16_t c = expr.at(i).unicode();
        const bool plain = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                           c == u' ' || c == u'-';
        if (plain && depth == 0) {
            const char16_t next = i + 1 < expr.size() ? expr.at(i + 1).unicode() : u'\0';
            if (next == u'?' || next == u'*' || next == u'+' || next == u'{') {
                flush();
                continue;
            }
            run += QChar(c);
            continue;
        }
        flush();
        if (c == u'\\') {
            ++i; // the escaped character; "\x{..}" and "\p{..}" up to their brace
            if (i + 1 < expr.size() && expr.at(i + 1) == QLatin1Char('{'))
                while (i < expr.size() && expr.at(i) != QLatin1Char('}'))
                    ++i;
        } else if (c == u'[') {
            // a class: up to its closing bracket (one right after the
            // opening or its negation belongs to the class)
            ++i;
            if (i < expr.size() && expr.at(i) == QLatin1Char('^'))
                ++i;
            if (i < expr.size() && expr.at(i) == QLatin1Char(']'))
                ++i;
            while (i < expr.size() && expr.at(i) != QLatin1Char(']')) {
                if (expr.at(i) == QLatin1Char('\\'))
                    ++i;
                ++i;
            }
        } else if (c == u'{') {
            // a quantifier's counts
            while (i < expr.size() && expr.at(i) != QLatin1Char('}'))
                ++i;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        }
    }
    flush();
    return runs;
}

/// Alternatives that each open with a plain character, written under their
/// first character with the order kept within each ("AB|AL|B" becomes
/// "A(?:B|L)|B"): the engine enters only the alternatives that can start at
/// a position, and the one that wins is the same where alternatives with
/// different first characters never match at one position.
QString underFirstCharacter(const QStringList& alternatives)
{
    QList<QChar> firsts;
    for (const QString& alternative : alternatives)
        if (!firsts.contains(alternative.front()))
            firsts.append(alternative.front());
    QStringList groups;
    for (const QChar first : firsts) {
        QStringList rests;
        for (const QString& alternative : alternatives)
            if (alternative.front() == first)
                rests.append(alternative.mid(1));
        groups.append(rests.size() == 1 ? first + rests.front()
                                        : first + QStringLiteral("(?:") + rests.join(QLatin1Char('|')) +
                                              QLatin1Char(')'));
    }
    return groups.join(QLatin1Char('|'));
}

// A group of plain codes ("(?:AB|AL|B|BA|...)") written with its codes
// under their first character: "(?:A(?:B|L)|B(?:|A|...)...)". The engine
// then enters only the codes that can start at a position instead of trying
// each in turn. The same code wins as before: codes with different first
// characters never match at one position (two different letters or digits
// are never one another in another case either), and within a first
// character the order is kept.
QString withGroupedCodes(const QString& expr)
{
    const auto isCode = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    };
    QString out;
    bool inClass = false;
    for (qsizetype i = 0; i < expr.size(); ++i) {
        const QChar c = expr.at(i);
        if (c == QLatin1Char('\\')) {
            out += c;
            if (i + 1 < expr.size())
                out += expr.at(++i);
            continue;
        }
        if (c == QLatin1Char('[') && !inClass) {
            // a "]" at once after the opening (or its "^") is a member
            inClass = true;
            out += c;
            if (i + 1 < expr.size() && expr.at(i + 1) == QLatin1Char('^'))
                out += expr.at(++i);
            if (i + 1 < expr.size() && expr.at(i + 1) == QLatin1Char(']'))
                out += expr.at(++i);
            continue;
        }
        if (inClass) {
            inClass = c != QLatin1Char(']');
            out += c;
            continue;
        }
        if (!expr.mid(i).startsWith(QLatin1String("(?:"))) {
            out += c;
            continue;
        }
        const qsizetype close = expr.indexOf(QLatin1Char(')'), i + 3);
        const QStringList codes = close < 0 ? QStringList() : expr.mid(i + 3, close - i - 3).split(QLatin1Char('|'));
        bool plain = codes.size() > 1;
        for (const QString& code : codes)
            plain = plain && !code.isEmpty() && std::all_of(code.begin(), code.end(), isCode);
        if (!plain) {
            out += c;
            continue;
        }
        out += QStringLiteral("(?:") + underFirstCharacter(codes) + QLatin1Char(')');
        i = close;
    }
    return out;
}

std::shared_ptr<ReferenceProperties> load(const QString& name)
{
    try {
        return PropertiesLoader::loadFromResource(QStringLiteral("orv2/addressparser/parser/res/world/") + name);
    } catch (const std::exception&) {
        return PropertiesLoader::createEmpty();
    }
}

const ZipShapes& shapes()
{
    static const ZipShapes table = [] {
        ZipShapes t;
        const auto formats = load(QStringLiteral("zip_formats.properties"));
        const auto distinct = load(QStringLiteral("zip_distinct.properties"));
        const auto profiles = load(QStringLiteral("zip_profiles.properties"));
        for (const QString& iso : profiles->keys())
            t.profiles.insert(iso, profiles->getProperty(iso).split(QLatin1Char('|')));
        for (const QString& iso : formats->keys()) {
            const QString expr = withGroupedCodes(formats->getProperty(iso));
            try {
                t.whole[iso] = Regex::compile(QStringLiteral("^(?:") + expr + QStringLiteral(")$"), Regex::IgnoreCase);
                if (!t.profiles.contains(iso))
                    t.someUnprofiled = true;
                if (distinct->containsKey(iso))
                    t.distinct[iso] = Regex::compile(QStringLiteral("(?<![\\p{L}\\d])(?:") + expr +
                                                         QStringLiteral(")(?![\\p{L}\\d])"));
            } catch (const std::exception&) {
                // a table entry that does not compile is no evidence
            }
        }
        for (const auto& [iso, pattern] : t.distinct) {
            ZipShapes::Distinct d{iso, pattern, true, {}, requiredRuns(formats->getProperty(iso))};
            const auto profiles = t.profiles.constFind(iso);
            if (profiles != t.profiles.constEnd()) {
                d.anyShape = false;
                for (const QString& p : *profiles)
                    d.bareShapes.append(QString(p).remove(QLatin1Char(' ')));
            }
            t.distinctShapes.push_back(std::move(d));
        }
        for (const QStringList& list : std::as_const(t.profiles))
            for (const QString& p : list) {
                t.allProfiles.insert(p);
                t.digitInEvery = t.digitInEvery && p.contains(QLatin1Char('9'));
            }
        return t;
    }();
    return table;
}

const Regex& diallingCode()
{
    static const auto pattern = Regex::compile(QStringLiteral("(?<![\\w+])(?:\\+|00)[1-9][\\d \\-/()]{6,}\\d"));
    return *pattern;
}

// The words some countries write before a postal code, with the countries
// that use them; a code after the word in one of those countries' shapes
// points at that country.
struct ZipLabel {
    const char* word;
    const char* countries;
};
const ZipLabel kZipLabels[] = {
    {"CEP", "BR"},           {"PIN", "IN"},       {"PIN code", "IN"},   {"Pincode", "IN"},
    {"Eircode", "IE"},       {"CAP", "IT SM VA"}, {"C.A.P.", "IT"},     {"PSČ", "CZ SK"},
    {"Irányítószám", "HU"},  {"Posta Kodu", "TR"}, {"Postnummer", "NO SE DK"},
    {"Postinumero", "FI"},   {"Kod pocztowy", "PL"}, {"ZIP", "US"},     {"ZIP code", "US"},
    {"C.P.", "MX ES"},       {"Código postal", "ES MX PT"},           {"T.K.", "GR"},
};

const Regex& zipLabel()
{
    static const auto pattern = [] {
        // the words under their first letter, in the table's order within
        // a letter, so that only the words of the letter at hand are tried
        // (the first letters are capitals, no two of them one letter)
        QStringList words;
        for (const ZipLabel& l : kZipLabels)
            words.append(QLatin1Char(l.word[0]) + QRegularExpression::escape(QString::fromUtf8(l.word + 1)));
        return Regex::compile(QStringLiteral("(?<![\\p{L}])(") + underFirstCharacter(words) +
                                  QStringLiteral(")[ \\t]*[:.]?[ \\t]*([\\p{L}\\d][\\p{L}\\d \\-]{1,10}[\\p{L}\\d])"),
                              Regex::IgnoreCase);
    }();
    return *pattern;
}

const Regex& domain()
{
    static const auto pattern =
        Regex::compile(QStringLiteral("(?:@|www\\.|https?://)[\\w.\\-]*\\.([a-z]{2})(?![\\w.\\-])"), Regex::IgnoreCase);
    return *pattern;
}

// Marks that end a country line without being part of the name.
QString withoutEnds(const QString& text)
{
    QString t = JavaString::trim(text);
    while (!t.isEmpty() && (t.back() == QLatin1Char('.') || t.back() == QLatin1Char(',') || t.back() == QLatin1Char(';')))
        t = JavaString::trim(t.left(t.size() - 1));
    while (t.startsWith(QLatin1Char('>')))
        t = JavaString::trim(t.mid(1));
    return t;
}

// The country table first; then the names the address formats' countries
// have in their own languages ("日本", "Ελλάδα"), which it may lack.
QString lookUpIsoOfName(const QString& name)
{
    const QString iso = CountryTable::getIsoCode(name);
    if (!iso.isNull())
        return iso;
    static const std::shared_ptr<const PackedTable> own =
        PackedTable::fromResource(QStringLiteral("orv2/addressparser/parser/res/world/country_names.kvpt"));
    char16_t lower[64];
    if (name.size() <= qsizetype(std::size(lower)) && JavaString::toLowerCaseAscii(name, lower))
        return own->value(QStringView(lower, name.size()));
    return own->value(JavaString::toLowerCase(name));
}

// One parse asks about the same few texts from many steps (a line, its
// comma pieces, its words); the tables never change, so a thread's recent
// answer is the answer.
QString isoOfName(const QString& name)
{
    thread_local RecentAnswers<QString> recent;
    return recent.answer(name, [&] { return lookUpIsoOfName(name); });
}

} // namespace

QString CountryEvidence::countryOfLine(const QString& line)
{
    const QString t = withoutEnds(line);
    if (t.isEmpty() || t.size() > 60)
        return QString();
    QString iso = isoOfName(t);
    if (iso.isNull()) {
        const qsizetype comma = t.lastIndexOf(QLatin1Char(','));
        if (comma > 0)
            iso = isoOfName(withoutEnds(t.mid(comma + 1)));
    }
    // two-letter codes are too often something else to count on a line of
    // their own (two letters of other scripts are names: "日本")
    const QString last = withoutEnds(t.mid(t.lastIndexOf(QLatin1Char(',')) + 1));
    if (!iso.isNull() && last.size() < 3 && last.front().unicode() < 0x80)
        return QString();
    return iso;
}

QString CountryEvidence::countryOfNameLine(const QString& line)
{
    const QString t = withoutEnds(line);
    if (t.isEmpty() || t.size() > 80)
        return QString();
    QString iso;
    for (const QString& part : t.split(QLatin1Char('/'))) {
        const QString name = withoutEnds(part);
        // of the two-letter forms only the one people write for a country
        // of its own; "DE" or "CH" alone are as often a state or a language
        const bool shortForm = name.size() < 3 && !name.isEmpty() && name.front().unicode() < 0x80;
        if (name.isEmpty() || (shortForm && name.compare(QLatin1String("UK"), Qt::CaseInsensitive) != 0))
            return QString();
        const QString code = isoOfName(name);
        if (code.isNull() || (!iso.isNull() && code != iso))
            return QString();
        iso = code;
    }
    // the country table writes Great Britain's alias "UK"
    return iso == QLatin1String("UK") ? QStringLiteral("GB") : iso;
}

bool CountryEvidence::isCountryName(const QString& text)
{
    const QString t = withoutEnds(text);
    if (t.isEmpty() || t.size() > 60 || (t.size() < 3 && t.front().unicode() < 0x80))
        return false;
    return !isoOfName(t).isNull();
}

QStringList CountryEvidence::namedCountries(const QStringList& lineTexts)
{
    QStringList out;
    for (const QString& line : lineTexts) {
        const QString iso = countryOfLine(line);
        if (!iso.isNull() && !out.contains(iso))
            out.append(iso);
    }
    return out;
}

// 9 for a digit, A for a letter: the shape a code is written in.
static QString profileOf(const QString& text)
{
    QString out;
    for (const QChar c : text)
        out += c.isDigit() ? QLatin1Char('9') : c.isLetter() ? QLatin1Char('A') : c;
    return out;
}

static bool hasBareShape(const QStringList& bareShapes, const QString& code)
{
    return bareShapes.contains(profileOf(code).remove(QLatin1Char(' ')));
}

bool CountryEvidence::fitsZip(const QString& iso, const QString& text)
{
    const QString t = JavaString::trim(text);
    const auto it = shapes().whole.find(iso);
    if (it == shapes().whole.end() || !it->second->matches(t))
        return false;
    // an expression may admit more than the country writes ("555 1234" for
    // codes like "A65 F4E2"): the shape of one of its examples decides
    const auto profiles = shapes().profiles.constFind(iso);
    return profiles == shapes().profiles.constEnd() || profiles->contains(profileOf(t));
}

bool CountryEvidence::fitsAnyZip(const QString& text)
{
    for (const auto& entry : shapes().whole)
        if (fitsZip(entry.first, text))
            return true;
    return false;
}

bool CountryEvidence::hasDistinctZipShape(const QString& text)
{
    const QString t = JavaString::trim(text);
    for (const auto& entry : shapes().distinct)
        if (fitsZip(entry.first, t))
            return true;
    return false;
}

QStringList CountryEvidence::zipCountries()
{
    QStringList out;
    for (const auto& entry : shapes().whole)
        out.append(entry.first);
    return out;
}

QStringList CountryEvidence::collect(const QStringList& lineTexts)
{
    // Several steps of one parse ask about the same lines, and the answer
    // depends on the lines alone: each thread keeps its last few answers.
    struct Answer {
        QStringList lines;
        QStringList countries;
    };
    thread_local std::array<Answer, 4> recent;
    thread_local size_t next = 0;
    for (const Answer& a : recent) {
        if (!a.lines.isEmpty() && a.lines == lineTexts)
            return a.countries;
    }
    const QStringList countries = collectAnew(lineTexts);
    recent[next] = Answer{lineTexts, countries};
    next = (next + 1) % recent.size();
    return countries;
}

static bool containsAll(const QString& text, const QStringList& parts)
{
    for (const QString& part : parts)
        if (!text.contains(part))
            return false;
    return true;
}

// Whether the last word or the last two words of a line, with a word
// before them, could be a ZIP code of some country: fitsZip wants the shape
// of one of the country's examples, where the country has any.
static bool mayEndInZip(const QString& line)
{
    if (shapes().someUnprofiled)
        return true;
    // the last three words, as splitting at blanks finds them
    QStringView words[3];
    int count = 0;
    qsizetype end = line.size();
    while (count < 3) {
        while (end > 0 && line.at(end - 1) == QLatin1Char(' '))
            --end;
        if (end == 0)
            break;
        qsizetype start = end;
        while (start > 0 && line.at(start - 1) != QLatin1Char(' '))
            --start;
        words[count++] = QStringView(line).mid(start, end - start);
        end = start;
    }
    const auto hasDigit = [](QStringView word) {
        return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
    };
    const auto fitsSomeShape = [](const QString& code) {
        return shapes().allProfiles.contains(profileOf(JavaString::trim(code)));
    };
    const bool anyShape = !shapes().digitInEvery;
    return (count >= 2 && (anyShape || hasDigit(words[0])) && fitsSomeShape(words[0].toString())) ||
           (count >= 3 && (anyShape || hasDigit(words[0]) || hasDigit(words[1])) &&
            fitsSomeShape(words[1].toString() + QLatin1Char(' ') + words[0].toString()));
}

QStringList CountryEvidence::collectAnew(const QStringList& lineTexts)
{
    QSet<QString> found;
    for (const QString& iso : namedCountries(lineTexts))
        found.insert(iso);
    // a city state's name before its code ("Singapore 408571"): the name
    // names the country and the code has its shape
    for (const QString& line : lineTexts) {
        const QString trimmed = withoutEnds(line);
        if (!mayEndInZip(trimmed))
            continue;
        const QStringList words = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int tail = 1; tail <= 2 && tail < words.size(); ++tail) {
            const QString iso = isoOfName(withoutEnds(words.mid(0, words.size() - tail).join(QLatin1Char(' '))));
            if (!iso.isNull() && fitsZip(iso, words.mid(words.size() - tail).join(QLatin1Char(' '))))
                found.insert(iso);
        }
    }
    const QString text = lineTexts.join(QLatin1Char('\n'));
    for (const ZipShapes::Distinct& d : shapes().distinctShapes) {
        if (!containsAll(text, d.required))
            continue;
        // a code counts only in the shape of one of the country's examples,
        // written with or without its blank
        for (const RegexMatch& m : d.pattern->searchAll(text)) {
            if (d.anyShape || hasBareShape(d.bareShapes, m.captured())) {
                found.insert(d.iso);
                break;
            }
        }
    }
    for (const RegexMatch& m : zipLabel().searchAll(text)) {
        for (const ZipLabel& l : kZipLabels) {
            if (m.captured(1).compare(QString::fromUtf8(l.word), Qt::CaseInsensitive) != 0)
                continue;
            // the code may be followed by the city on its line: its first
            // one or two words
            const QStringList words = m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString& iso : QString::fromLatin1(l.countries).split(QLatin1Char(' ')))
                for (int n = 1; n <= 2 && n <= words.size(); ++n)
                    if (fitsZip(iso, words.mid(0, n).join(QLatin1Char(' '))))
                        found.insert(iso);
        }
    }
    // a dialling code begins with "+" or "00"
    const bool mayDial = text.contains(QLatin1Char('+')) || text.contains(QLatin1String("00"));
    for (const RegexMatch& m : mayDial ? diallingCode().searchAll(text) : QList<RegexMatch>()) {
        const QString iso = DiallingCodeCountryRecognizer::countryOfNumber(m.captured());
        if (!iso.isNull())
            found.insert(iso);
    }
    for (const RegexMatch& m : domain().searchAll(text)) {
        const QString iso = TopLevelDomainTable::getCountryCode(m.captured(1).toLower());
        if (!iso.isNull())
            found.insert(iso);
    }
    QStringList out(found.begin(), found.end());
    out.sort();
    return out;
}

QStringList CountryEvidence::collect(const TextLines& lines)
{
    QStringList texts;
    for (int i = 0; i < lines.size(); ++i)
        texts.append(lines.getLine(i)->getText());
    return collect(texts);
}
