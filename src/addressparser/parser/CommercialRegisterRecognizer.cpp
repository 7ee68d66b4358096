#include "CommercialRegisterRecognizer.h"

#include "Deadline.h"
#include "PropertiesLoader.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("CommercialRegisterRecognizer"));
    return LOG;
}

// A type starts at a word boundary, so "Apr 2008" is no partnership
// register; "HRB12345" still is one.
const QString kType = QStringLiteral("\\b({T}(HRA|HR A|HRB|HR B|GNR|PR|VR))(?![A-Z\\x{c4}\\x{d6}\\x{dc}\\x{e4}\\x{f6}\\x{fc}\\x{df}])");
const QString kSep = QStringLiteral("[-\\s:.]{0,5}");
// Numbers are often written in groups ("HRB 104 388"): the groups after the
// first have three digits, so a ZIP code after the number stays out.
const QString kNumber = QStringLiteral("({N}[0-9]{2,}(?:[ ][0-9]{3}(?![0-9]))*)");
const QString kCourt = QStringLiteral("({G}[-/ A-Z().\\x{dc}\\x{f6}\\x{e4}\\x{df}]+[A-Z\\x{dc}\\x{f6}\\x{e4}\\x{df}])");

// Register entries of other countries. The number's form (group N, a
// section letter S where the register has sections), a word the record keeps
// before it ("KRS 0000481726"), and where the text names the court or the
// register that keeps it: in the number's own match (group G) or in the
// court pattern, searched on every line. Keywords are matched in any case,
// the names of courts start with a capital. Words: "|"-separated texts of
// which every match of the number holds one in some case (null where no
// such word exists); a line holding none of them is not searched.
struct ForeignRegister {
    const char* number;
    const char* prefix;
    const char* court;
    const char* words;
};
const ForeignRegister kForeignRegisters[] = {
    // Liechtenstein: "FL-0002.548.327-9"
    {"\\b({N}FL-[0-9]{4}\\.[0-9]{3}\\.[0-9]{3}-[0-9])(?![0-9])", "", nullptr, "fl-"},
    // Luxembourg: "R.C.S. Luxembourg B 214 873", "Trade register number: B 251437"
    {"\\b(?i:R\\.?[ ]?C\\.?[ ]?S\\.?[ ]+Luxemb(?:ou)?rg)[ ,:]+({N}B[ ]?[0-9]{1,3}(?:[ ]?[0-9]{3})*)(?![0-9])", "", nullptr, "luxemb"},
    {"\\b(?i:(?:trade|commercial)[ ]+regist(?:er|ry)(?:[ ]+(?:number|no\\.?))?)[ ]*:?[ ]*({N}B[ ]?[0-9]{4,6})(?![0-9])", "",
     nullptr, "regist"},
    // France: "RCS Brest 740 728 886", "R.C.S. de Lyon B 412 345 678"
    {"\\bR\\.?[ ]?C\\.?[ ]?S\\.?[ ]+(?:de[ ]+|d')?({G}\\p{Lu}[\\p{L}'\\-]+(?:[ \\-]\\p{Lu}[\\p{L}'\\-]+)*)[ ,]+(?:[AB][ ]+)?"
     "({N}[0-9]{3}[ ]?[0-9]{3}[ ]?[0-9]{3})(?![0-9])",
     "", nullptr, nullptr},
    // Poland: "KRS: 0000481726", the district court ("Sąd Rejonowy Gdańsk-Północ w Gdańsku")
    {"\\bKRS[ ]*(?i:nr\\.?)?[ :.]*({N}[0-9]{10})(?![0-9])", "KRS ",
     "\\bS\\x{0105}d[ ]+Rejonowy[ ]+(?!dla[ ])({G}\\p{Lu}[^,\\r\\n]{1,40}?)[ ]+w[ ]+\\p{Lu}", "krs"},
    // Czechia: "oddíl C, vložka 61538" before a regional or city court ("Krajským soudem v Brně")
    {"(?i:odd\\x{00ed}l)[ ]+({S}[A-Z][a-z]{0,2})[ ]*,?[ ]*(?i:vlo\\x{017e}ka)[ ]+(?:\\x{010d}\\.[ ]*)?({N}[0-9]{1,6})(?![0-9])", "",
     "\\b(?:Krajsk|M\\x{011b}stsk)\\p{L}*[ ]+soud\\p{L}*[ ]+v[ ]+({G}\\p{Lu}\\p{L}+(?:[ ]nad[ ]\\p{Lu}\\p{L}+)?)", "odd"},
    // Estonia: "Registrikood 14872315"
    {"\\b(?i:registrikood)[ :]*({N}[0-9]{8})(?![0-9])", "", nullptr, "registrikood"},
    // Spain: the sheet of the Registro Mercantil ("Hoja BI-68420")
    {"\\bHoja[ ]+(?:n[\\x{00ba}\\x{00b0}.][ ]*)?({N}[A-Z]{1,2}-?[0-9]{1,3}[ .]?[0-9]{3})(?![0-9])", "",
     "\\bRegistro[ ]+Mercantil[ ]+de[ ]+({G}\\p{Lu}\\p{L}+(?:[ ]\\p{Lu}\\p{L}+)*)", "hoja"},
};

// Registers that the text names by their court alone: the Belgian register
// of legal persons ("RPM Liège", "RPR Gent"); with the words as above.
const ForeignRegister kCourtOnlyRegisters[] = {
    {"\\bRP[MR][ :]+({G}\\p{Lu}[\\p{L}\\-]+)", "", nullptr, "rp"},
};

// A search is only worth its cost on a text holding one of the words (see
// above) in some case; no words: always. The words are written in lower
// case, which is their case folding, and every character the engine takes
// for a word's letter ignoring case folds to that letter (the long s and the
// Kelvin sign to "s" and "k" too): the text folded once holds the word
// wherever the engine would find it.
struct Search {
    std::shared_ptr<const Regex> pattern;
    QStringList words;

    bool mayMatch(const QString& folded) const
    {
        if (words.isEmpty())
            return true;
        for (const QString& w : words)
            if (folded.contains(w))
                return true;
        return false;
    }
};

QStringList wordsOf(const char* words)
{
    return words ? QString::fromUtf8(words).split(QLatin1Char('|')) : QStringList();
}

// Every register number the first pass looks for holds an ASCII digit.
bool holdsDigit(const QString& text)
{
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return true;
    return false;
}

struct Patterns {
    std::shared_ptr<const Regex> austrianCourt;
    std::shared_ptr<const Regex> courtTypeNumber, courtPrefix, registerKeyword, typeOnly, seatOfCompany, puertoRicoTown;
    Search typeNumber, typeCourtNumber, austrianNumber, swissNumber;
    std::vector<Search> foreignNumbers, courtOnly;
    std::vector<std::shared_ptr<const Regex>> foreignCourts;
};

const Patterns& patterns()
{
    static const Patterns p = [] {
        auto c = [](const QString& text) { return Regex::compileRule(text, Regex::IgnoreCase); };
        Patterns r;
        // each of the types holds one of these
        const QStringList typeWords = wordsOf("hr|gnr|pr|vr");
        r.typeNumber = {c(kType + kSep + kNumber), typeWords};
        r.typeCourtNumber = {c(kType + kSep + kCourt + kSep + kNumber), typeWords};
        r.courtTypeNumber = c(kCourt + QStringLiteral("[ ]{1,3}") + kType + kSep + kNumber);
        r.courtPrefix = c(QStringLiteral("(\\bAG|\\bAmtsgericht)( |:)") + kSep + kCourt);
        r.registerKeyword =
            c(QStringLiteral("(Handelsregister|Registriergericht|Registergericht|Amtsgericht|Vereinsregister)") + kSep +
              kCourt);
        r.typeOnly = c(kType);
        // Austrian companies are entered in the Firmenbuch ("FN 284017 m"),
        // kept by a Landesgericht or, in Vienna, the Handelsgericht.
        r.austrianNumber = {
            c(QStringLiteral("(\\bFN|\\bFirmenbuch(nummer|-?Nr\\.?)?[ ]*:)[ ]*({N}[0-9]{3,6})[ ]?({L}[A-Z])\\b")),
            wordsOf("fn|firmenbuch")};
        r.austrianCourt = c(QStringLiteral("(\\bLandesgericht|\\bHandelsgericht|\\bLG|\\bHG)[ ]+(f\\x{fc}r[ ]+ZRS[ ]+)?") + kCourt);
        // Swiss register numbers are written with their dots and dashes.
        r.swissNumber = {c(QStringLiteral("\\b({N}CH-[0-9]{3}\\.[0-9]\\.[0-9]{3}\\.[0-9]{3}-[0-9])")), wordsOf("ch-")};
        r.seatOfCompany = c(QStringLiteral("Sitz der Gesellschaft") + kSep + kCourt);
        r.puertoRicoTown = Regex::compile(
            QStringLiteral("^[ \\t]*\\p{L}[\\p{L}\\p{M}.' \\-]*?,?[ \\t]+PR[ \\t]+0\\d{4}(?:-\\d{4})?[ \\t]*(?:,[ \\t]*\\p{L}[\\p{L} ]*)?$"));
        for (const ForeignRegister& f : kForeignRegisters) {
            r.foreignNumbers.push_back({Regex::compileRule(QString::fromUtf8(f.number)), wordsOf(f.words)});
            r.foreignCourts.push_back(f.court ? Regex::compileRule(QString::fromUtf8(f.court)) : nullptr);
        }
        for (const ForeignRegister& f : kCourtOnlyRegisters)
            r.courtOnly.push_back({Regex::compileRule(QString::fromUtf8(f.number)), wordsOf(f.words)});
        return r;
    }();
    return p;
}

QHash<QString, QString> loadTable(const QString& resource)
{
    try {
        return PropertiesLoader::loadFromResource(resource)->toHash();
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("Cannot load ") + resource, e);
        return {};
    }
}

// Groups of a number are stored without their blanks.
QString compactNumber(const QString& n)
{
    QString r = n;
    r.remove(QLatin1Char(' '));
    return r;
}

bool readable(const ClassifiedLine* line)
{
    // The VAT step runs first and marks its line; a letterhead often states
    // both numbers on that one line.
    const int code = line->getCode();
    return code == ClassifiedLine::Undefined || code == ClassifiedLine::VatNumber;
}
} // namespace

CommercialRegisterRecognizer::CommercialRegisterRecognizer(std::shared_ptr<ProgressMonitor> monitor)
    : ParserStep(std::move(monitor))
{
}

const CommercialRegisterRecognizer::CourtTable& CommercialRegisterRecognizer::courtTable()
{
    static const CourtTable table = [] {
        CourtTable t;
        const QHash<QString, QString> raw = loadTable(QStringLiteral("orv2/addressparser/parser/res/amtsgericht.properties"));
        for (auto it = raw.begin(); it != raw.end(); ++it)
            t.emplace(it.key(), it.value());
        return t;
    }();
    return table;
}

const QHash<QString, QString>& CommercialRegisterRecognizer::regionTable()
{
    static const QHash<QString, QString> table =
        loadTable(QStringLiteral("orv2/addressparser/parser/res/SAP/T005U.properties"));
    return table;
}

QString CommercialRegisterRecognizer::canonicalType(const QString& found)
{
    const QString t = JavaString::toUpperCase(found);
    if (t == QLatin1String("HRA") || t == QLatin1String("HR A"))
        return QStringLiteral("HRA");
    if (t == QLatin1String("HRB") || t == QLatin1String("HR B"))
        return QStringLiteral("HRB");
    if (t == QLatin1String("GNR"))
        return QStringLiteral("GnR");
    return t;
}

bool CommercialRegisterRecognizer::isCourtTown(const QString& name)
{
    return !name.isNull() && courtTable().count(name) > 0;
}

QString CommercialRegisterRecognizer::regionCodeOfCourt(const QString& name)
{
    const QString t = JavaString::trim(name);
    if (t.isEmpty())
        return QString();
    const auto it = courtTable().find(t);
    if (it == courtTable().end())
        return QString();
    const QString code = JavaString::trim(regionTable().value(it->second));
    return code.isEmpty() ? QString() : code;
}

void CommercialRegisterRecognizer::assignRegion(CommercialRegisterEntry& e)
{
    if (isCourtTown(e.getCourt()))
        e.setRegion(regionCodeOfCourt(e.getCourt()));
}

bool CommercialRegisterRecognizer::startsWithTrimmed(const QString& text, const QString& prefix)
{
    return !text.isNull() && JavaString::trim(text).startsWith(prefix);
}

void CommercialRegisterRecognizer::resolveCourt(CommercialRegisterEntry& e) const
{
    const QString court = e.getCourt();
    if (court.isNull())
        return;
    if (isCourtTown(court)) {
        e.setRegion(regionCodeOfCourt(court));
        return;
    }
    const QString lower = JavaString::toLowerCase(court);
    e.setCourt(QString());
    for (const auto& [key, state] : courtTable()) {
        const QString k = JavaString::toLowerCase(key);
        if (lower.endsWith(QLatin1Char(' ') + k) || lower.startsWith(k + QLatin1Char(' '))) {
            e.setCourt(key);
            e.setRegion(regionCodeOfCourt(key));
            return;
        }
    }
}

bool CommercialRegisterRecognizer::findForeignNumber(const QString& text, CommercialRegisterEntry& found,
                                                     const StopCondition* stop) const
{
    const Patterns& p = patterns();
    const QString folded = text.toCaseFolded();
    const RegexMatch at = p.austrianNumber.mayMatch(folded) ? p.austrianNumber.pattern->search(text, 0, stop) : RegexMatch();
    if (at.hasMatch()) {
        found.setRegisterNumber(QStringLiteral("FN ") + at.captured(QStringLiteral("N")) + QLatin1Char(' ') +
                                JavaString::toLowerCase(at.captured(QStringLiteral("L"))));
        // Austrian courts are not in the German court table: kept as written.
        const RegexMatch court = p.austrianCourt->search(text, 0, stop);
        if (court.hasMatch())
            found.setCourt(court.captured(QStringLiteral("G")));
        return true;
    }
    const RegexMatch ch = p.swissNumber.mayMatch(folded) ? p.swissNumber.pattern->search(text, 0, stop) : RegexMatch();
    if (ch.hasMatch()) {
        found.setRegisterNumber(JavaString::toUpperCase(ch.captured(QStringLiteral("N"))));
        return true;
    }
    for (size_t k = 0; k < p.foreignNumbers.size(); ++k) {
        if (!p.foreignNumbers[k].mayMatch(folded))
            continue;
        const RegexMatch m = p.foreignNumbers[k].pattern->search(text, 0, stop);
        if (!m.hasMatch())
            continue;
        const QString section = m.captured(QStringLiteral("S"));
        QString number = QString::fromUtf8(kForeignRegisters[k].prefix);
        if (!section.isEmpty())
            number += section + QLatin1Char(' ');
        found.setRegisterNumber(number + JavaString::trim(m.captured(QStringLiteral("N"))));
        const QString court = JavaString::trim(m.captured(QStringLiteral("G")));
        if (!court.isEmpty())
            found.setCourt(court);
        m_foreignCourt = p.foreignCourts[k];
        return true;
    }
    return false;
}

QString CommercialRegisterRecognizer::findForeignCourt(TextLines& lines, const Regex& court, const StopCondition* stop,
                                                       const QStringList& words)
{
    const Search search{std::shared_ptr<const Regex>(), words};
    for (int i = 0; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!readable(line) && line->getCode() != ClassifiedLine::Court)
            continue;
        if (!search.words.isEmpty() && !search.mayMatch(line->getText().toCaseFolded()))
            continue;
        const RegexMatch m = court.search(line->getText(), 0, stop);
        if (!m.hasMatch())
            continue;
        if (line->isUndefined())
            lines.setCode(line, ClassifiedLine::Court);
        return JavaString::trim(m.captured(QStringLiteral("G")));
    }
    return QString();
}

void CommercialRegisterRecognizer::parse(TextLines& lines)
{
    // One budget for all searches of a run: a text that makes every search
    // slow cannot hold the step longer than this.
    const Deadline deadline(2);
    const Patterns& p = patterns();
    CommercialRegisterEntry found;
    auto stop = [&]() -> const StopCondition* { return &deadline; };
    auto killed = [&] { return isKilled() || deadline.isExpired(); };

    ClassifiedLine* used = nullptr;
    for (int i = 0; i < lines.size() && !killed(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!readable(line))
            continue;
        const QString text = line->getText();
        if (!holdsDigit(text))
            continue;
        // upper-casing makes no digit, so the upper-case text holds one too
        const QString upper = JavaString::toUpperCase(text);
        RegexMatch m;
        if (p.typeNumber.mayMatch(upper.toCaseFolded())) {
            m = p.typeNumber.pattern->search(upper, 0, stop());
            if (!m.hasMatch())
                m = p.typeCourtNumber.pattern->search(upper, 0, stop());
        }
        // "San Juan PR 00907": Puerto Rico's code and ZIP after the town
        // are no partnership register
        if (m.hasMatch() && p.puertoRicoTown->find(text, stop()))
            continue;
        if (!m.hasMatch()) {
            if (findForeignNumber(text, found, stop())) {
                if (line->isUndefined())
                    lines.setCode(line, ClassifiedLine::Court);
                used = line;
                break;
            }
            continue;
        }
        found.setRegisterNumber(canonicalType(m.captured(QStringLiteral("T"))) + QLatin1Char(' ') +
                                compactNumber(m.captured(QStringLiteral("N"))));

        QString candidate;
        for (const auto* re : {&p.courtPrefix, &p.registerKeyword, &p.courtTypeNumber, &p.typeCourtNumber.pattern}) {
            const RegexMatch c = (*re)->search(text, 0, stop());
            if (c.hasMatch()) {
                candidate = JavaString::trim(c.captured(QStringLiteral("G")));
                break;
            }
        }
        if (!candidate.isNull()) {
            const RegexMatch t = p.typeOnly->search(candidate, 0, stop());
            if (t.hasMatch() && t.capturedStart() > 0)
                candidate = candidate.left(t.capturedStart());
            found.setCourt(candidate);
            resolveCourt(found);
        }
        if (line->isUndefined())
            lines.setCode(line, ClassifiedLine::Court);
        used = line;
        break;
    }

    // a register of another country names its court in its own words
    if (m_foreignCourt && found.getCourt().isNull() && !killed())
        found.setCourt(findForeignCourt(lines, *m_foreignCourt, stop()));
    if (found.getRegisterNumber().isNull() && found.getCourt().isNull()) {
        for (const auto& court : p.courtOnly) {
            if (killed())
                break;
            const QString name = findForeignCourt(lines, *court.pattern, stop(), court.words);
            if (!name.isNull()) {
                found.setCourt(name);
                break;
            }
        }
    }
    const bool austrian = found.getRegisterNumber().startsWith(QLatin1String("FN "));
    const bool swiss = found.getRegisterNumber().startsWith(QLatin1String("CH-"));
    if (!found.getRegisterNumber().isNull() && found.getCourt().isNull() && !swiss) {
        for (int i = 0; i < lines.size() && !killed(); ++i) {
            ClassifiedLine* line = lines.getLine(i);
            if (line == used || !readable(line))
                continue;
            const QString text = line->getText();
            if (austrian) {
                const RegexMatch a = p.austrianCourt->search(text, 0, stop());
                if (!a.hasMatch())
                    continue;
                found.setCourt(a.captured(QStringLiteral("G")));
                if (line->isUndefined())
                    lines.setCode(line, ClassifiedLine::Court);
                break;
            }
            RegexMatch c;
            for (const auto* re : {&p.courtPrefix, &p.registerKeyword, &p.seatOfCompany}) {
                c = (*re)->search(text, 0, stop());
                if (c.hasMatch())
                    break;
            }
            if (!c.hasMatch())
                continue;
            found.setCourt(c.captured(QStringLiteral("G")));
            resolveCourt(found);
            if (!found.getCourt().isNull() && line->isUndefined())
                lines.setCode(line, ClassifiedLine::Court);
            break;
        }
    }
    if (log()->isFineEnabled())
        log()->fine(QStringLiteral("Register entry: ") + found.toString());
    entry = found;
}
