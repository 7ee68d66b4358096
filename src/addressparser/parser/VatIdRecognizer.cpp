#include "VatIdRecognizer.h"

#include "PropertiesLoader.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"

#include <algorithm>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("VatIdRecognizer"));
    return LOG;
}

const QHash<QString, QString>& vatCountryTable()
{
    static const QHash<QString, QString> table = [] {
        try {
            return PropertiesLoader::loadFromResource(QStringLiteral("orv2/addressparser/parser/res/SAP/UStrID.properties"))
                ->toHash();
        } catch (const std::exception& e) {
            log()->errorWithCause(QStringLiteral("Cannot load the VAT country table"), e);
            return QHash<QString, QString>();
        }
    }();
    return table;
}

// A prefix must stand at the line start or after a blank or colon, and the
// number must end the line or be followed by a separator: "MODE 12345678"
// holds no German number.
QString tokenBounded(const QString& text)
{
    return QStringLiteral("(^|[ :])") + text + QStringLiteral("($|[ .,|-])");
}

// Where a prefix or label may begin: the line start, a line break's end,
// or after a blank, colon or slash (all patterns together).
std::vector<qsizetype> tokenStarts(const QString& text)
{
    std::vector<qsizetype> starts;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t before = i == 0 ? u' ' : text.at(i - 1).unicode();
        if (before == u' ' || before == u':' || before == u'/' || before == u'\n' || before == u'\r')
            starts.push_back(i);
    }
    return starts;
}

// A pattern with the texts one of which every match of it has at a token
// start (its prefixes or labels, as written in the upper-cased text); a
// line with none of them there needs no search.
struct VatPattern {
    std::shared_ptr<const Regex> pattern;
    QStringList begins;

    bool mayMatch(const QString& text, const std::vector<qsizetype>& starts) const
    {
        for (const qsizetype at : starts)
            for (const QString& b : begins)
                if (b.isEmpty() || (at + b.size() <= text.size() && text.at(at) == b.at(0) &&
                                    std::equal(b.cbegin() + 1, b.cend(), text.cbegin() + at + 1)))
                    return true;
        return false;
    }
};

QStringList beginsOf(const char* texts)
{
    return QString::fromUtf8(texts).split(QLatin1Char('|'));
}

const std::vector<VatPattern>& prefixedPatterns()
{
    static const std::vector<VatPattern> list = [] {
        QStringList general;
        QStringList keys = vatCountryTable().keys();
        std::sort(keys.begin(), keys.end());
        for (const QString& k : keys)
            if (!VatIdRecognizer::specialCountries().contains(k))
                general << k;
        const std::pair<const char*, QString> texts[] = {
            {"AT", QStringLiteral("({C}AT)[ ]{0,3}({N}U[ 0-9]+)")},
            {"ES", QStringLiteral("({C}ES)[ ]{0,3}({N}[ABCDEFGHPQSKLX][ .0-9]{7,}[A-Z])")},
            {"ES", QStringLiteral("({C}ES)[ ]{0,3}({N}[ABCDEFGHT][ .0-9]{8,})")},
            {"ES", QStringLiteral("({C}ES)[ ]{0,3}({N}[ .0-9]{8,}[A-Z])")},
            {"FR|MC", QStringLiteral("({C}(FR|MC))[ ]{0,3}({N}([A-Z]{1,2})?[ .0-9]{8,})")},
            {"GB", QStringLiteral("({C}GB)[ ]{0,3}({N}(GD|HA|[ .0-9]{8,}))")},
            {"GR|EL", QStringLiteral("({C}(GR|EL))({N}[ .0-9]{8,})")},
            {"RO", QStringLiteral("({C}RO)({N}[ .0-9]{4,})")},
            {"IE", QStringLiteral("({C}IE)({N}[ .A-Z0-9+*]{8,})")},
            {"NL", QStringLiteral("({C}NL)({N}[ .0-9B]{8,})")},
            {"CY", QStringLiteral("({C}CY)({N}[ .0-9]{8,}[A-Z])")},
        };
        std::vector<VatPattern> r;
        for (const auto& [begins, t] : texts)
            r.push_back({Regex::compileRule(tokenBounded(t), Regex::MultiLine), beginsOf(begins)});
        if (!general.isEmpty()) {
            QStringList escaped;
            for (const QString& k : general)
                escaped << QRegularExpression::escape(k);
            r.push_back({Regex::compileRule(tokenBounded(QStringLiteral("({C}") + escaped.join(QLatin1Char('|')) +
                                                         QStringLiteral(")({N}[ .0-9]{8,})")),
                                            Regex::MultiLine),
                         general});
        }
        // Outside the EU lists: the Swiss UID (CHE-123.456.789, with MWST,
        // TVA or IVA after it) and the Norwegian number (NO 918 204 553 MVA).
        r.push_back({Regex::compileRule(tokenBounded(QStringLiteral("({C}CHE)[- ]?({N}[0-9]{3}[. ]?[0-9]{3}[. ]?[0-9]{3})")),
                                        Regex::MultiLine),
                     beginsOf("CHE")});
        r.push_back({Regex::compileRule(
                         tokenBounded(QStringLiteral("({C}NO)[ ]?({N}[0-9]{3}[ ]?[0-9]{3}[ ]?[0-9]{3})[ ]?MVA")),
                         Regex::MultiLine),
                     beginsOf("NO")});
        return r;
    }();
    return list;
}
} // namespace

VatIdRecognizer::VatIdRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor)) {}

const QStringList& VatIdRecognizer::specialCountries()
{
    static const QStringList list{"AT", "ES", "FR", "MC", "GB", "GR", "IE", "NL", "CY", "RO"};
    return list;
}

const std::vector<std::shared_ptr<const Regex>>& VatIdRecognizer::vatPatterns()
{
    static const std::vector<std::shared_ptr<const Regex>> list = [] {
        std::vector<std::shared_ptr<const Regex>> r;
        for (const VatPattern& p : prefixedPatterns())
            r.push_back(p.pattern);
        return r;
    }();
    return list;
}

namespace {
// National numbers written without their country prefix but behind the
// label that names them; tried only when no prefixed number is found.
struct LabelledNumber {
    VatPattern search;
    QString prefix;
    QString suffix;
    /// The number's check digit, where it has one; a number that fails it
    /// is some other number behind a like label.
    bool (*valid)(const QString& digits) = nullptr;
};

int digitAt(const QString& digits, int i)
{
    return digits.at(i).unicode() - '0';
}

// Portugal's NIF/NIPC: weights 9 to 2, the check digit 11 minus the rest
// (0 for 10 and 11).
bool validPortuguese(const QString& d)
{
    if (d.size() != 9)
        return false;
    int sum = 0;
    for (int i = 0; i < 8; ++i)
        sum += digitAt(d, i) * (9 - i);
    const int check = 11 - sum % 11;
    return digitAt(d, 8) == (check >= 10 ? 0 : check);
}

// Greece's AFM: weights 2^8 to 2^1, the rest of 11 taken modulo 10.
bool validGreek(const QString& d)
{
    if (d.size() != 9)
        return false;
    int sum = 0;
    for (int i = 0; i < 8; ++i)
        sum += digitAt(d, i) << (8 - i);
    return digitAt(d, 8) == sum % 11 % 10;
}

const std::vector<LabelledNumber>& labelledNumbers()
{
    static const std::vector<LabelledNumber> list = [] {
        auto c = [](const char* text, const char* begins) {
            return VatPattern{Regex::compileRule(QString::fromLatin1(text), Regex::MultiLine), beginsOf(begins)};
        };
        auto u = [](const char* text, const char* begins) {
            return VatPattern{Regex::compileRule(QString::fromUtf8(text), Regex::MultiLine), beginsOf(begins)};
        };
        return std::vector<LabelledNumber>{
            {c("(^|[ :/])(P\\.[ ]?IVA|PARTITA IVA)[ :.]*({N}[0-9]{11})($|[ .,;|-])", "P.|PARTITA"), QStringLiteral("IT"), QString()},
            {c("(^|[ :/])(NIF|CIF)[ :./A-Z]*?[ :]({N}[A-Z][0-9]{7}[0-9A-Z]|[0-9]{8}[A-Z])($|[ .,;|-])", "NIF|CIF"), QStringLiteral("ES"),
             QString()},
            {c("(^|[ :/])NIP[ :.]*({N}[0-9]{3}-?[0-9]{3}-?[0-9]{2}-?[0-9]{2})($|[ .,;|])", "NIP"), QStringLiteral("PL"), QString()},
            {c("(^|[ :/])ORG\\.?[ ]?NR\\.?[ :]*({N}[0-9]{3}[ ]?[0-9]{3}[ ]?[0-9]{3})[ ]?MVA($|[ .,;|-])", "ORG"),
             QStringLiteral("NO"), QStringLiteral("MVA")},
            {u("(^|[ :/])(NIF|NIPC|NIF/NIPC|CONTRIBUINTE)[ :.\u00BAN]*({N}[0-9]{9})($|[ .,;|-])",
               "NIF|NIPC|CONTRIBUINTE"),
             QStringLiteral("PT"),
             QString(), validPortuguese},
            // Hungary's tax number: the first eight digits are the EU number
            {u("(^|[ :/])AD\u00D3SZ\u00C1M[ :.]*({N}[0-9]{8})-[0-9]-[0-9]{2}($|[ .,;|])", "AD\u00D3SZ\u00C1M"), QStringLiteral("HU"), QString()},
            {u("(^|[ :/])(\u0391\\.?[ ]?\u03A6\\.?[ ]?\u039C\\.?|AFM)[ :.]*({N}[0-9]{9})($|[ .,;|\u2013-])", "\u0391|AFM"), QStringLiteral("EL"),
             QString(), validGreek},
            // the Emirates' tax registration number: fifteen digits from 100
            {c("(^|[ :/])(VAT[ ]?)?TRN[ :.]*({N}100[0-9]{12})($|[ .,;|-])", "VAT|TRN"), QString(), QString()},
            // Liechtenstein's VAT number: five digits after the Swiss label
            {c("(^|[ :/])MWST(-NR\\.?|-NUMMER)?[ :.]*({N}[0-9]{5})($|[ .,;|])", "MWST"), QString(), QString()},
        };
    }();
    return list;
}

QString labelledVatId(const QString& upperText, const std::vector<qsizetype>& starts)
{
    for (const LabelledNumber& l : labelledNumbers()) {
        if (!l.search.mayMatch(upperText, starts))
            continue;
        const RegexMatch m = l.search.pattern->search(upperText);
        if (!m.hasMatch())
            continue;
        QString number = m.captured(QStringLiteral("N"));
        number.remove(QLatin1Char(' '));
        number.remove(QLatin1Char('-'));
        if (l.valid && !l.valid(number))
            continue;
        return l.prefix + number + l.suffix;
    }
    return QString();
}
} // namespace

QString VatIdRecognizer::vatTableValue(const QString& code)
{
    const QString t = JavaString::trim(code);
    if (t.isEmpty())
        return QString();
    return vatCountryTable().value(t);
}

bool VatIdRecognizer::setResultIfAbsent(const QString& value)
{
    if (!result.isNull())
        return false;
    result = value;
    return true;
}

namespace {
// Every number the patterns accept has at least four ASCII digits; most
// lines of an address have fewer and need no search at all.
bool holdsFourDigits(const QString& text)
{
    int digits = 0;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && ++digits >= 4)
            return true;
    return false;
}
} // namespace

QString VatIdRecognizer::recognizeVatId(const QString& upperText)
{
    if (!holdsFourDigits(upperText))
        return QString();
    const std::vector<qsizetype> starts = tokenStarts(upperText);
    for (const VatPattern& p : prefixedPatterns()) {
        if (!p.mayMatch(upperText, starts))
            continue;
        const std::shared_ptr<const Regex>& pattern = p.pattern;
        const RegexMatch m = pattern->search(upperText);
        if (!m.hasMatch())
            continue;
        // A trace of the deciding pattern; never on standard output, which
        // belongs to the tools that print parse results.
        if (log()->isFineEnabled())
            log()->fine(QStringLiteral("VAT pattern: ") + pattern->pattern());
        const QString country = JavaString::toUpperCase(m.captured(QStringLiteral("C")));
        QString number = JavaString::trim(m.captured(QStringLiteral("N")));
        if (number.isEmpty())
            return QString();
        number.remove(QLatin1Char(' '));
        number.remove(QLatin1Char('.'));
        if (number.size() < 8 || number.size() > 12)
            return QString();
        return country + number;
    }
    return labelledVatId(upperText, starts);
}

void VatIdRecognizer::parse(TextLines& lines)
{
    for (int i = 0; i < lines.size() && !isKilled(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isUndefined())
            continue;
        // upper-casing makes no digit: the cheap test comes first
        if (!holdsFourDigits(line->getText()))
            continue;
        const QString value = recognizeVatId(JavaString::toUpperCase(line->getText()));
        if (!value.isNull() && setResultIfAbsent(value))
            lines.setCode(line, ClassifiedLine::VatNumber);
    }
}
