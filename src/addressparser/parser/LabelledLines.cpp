#include "LabelledLines.h"

#include "util/JavaString.h"
#include "util/StringUtil.h"

#include <QLocale>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {
using Concept = FieldLabelTable::Concept;

QString trim(const QString& text)
{
    return JavaString::trim(text).remove(QChar(0x00A0));
}

bool isRule(const QString& t)
{
    // "|------|------|", "-----", "=====": the drawing of a table.
    if (t.size() < 3)
        return false;
    int dashes = 0;
    for (const QChar c : t) {
        if (c == QLatin1Char('-') || c == QLatin1Char('=') || c == QLatin1Char('_') || c == QChar(0x2014) ||
            c == QChar(0x2500))
            ++dashes;
        else if (c != QLatin1Char('|') && c != QLatin1Char('+') && c != QLatin1Char(':') && c != QLatin1Char(' '))
            return false;
    }
    return dashes >= 3;
}

QString vcardUnescape(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value.at(++i);
            out += (n == QLatin1Char('n') || n == QLatin1Char('N')) ? QLatin1Char(' ') : n;
        } else {
            out += c;
        }
    }
    return trim(out);
}

// The components of a structured vCard value, split at unescaped ";".
QStringList vcardComponents(const QString& value)
{
    QStringList parts;
    for (const QString& piece : StringUtil::cutAtUnescaped(value, QLatin1Char(';')))
        parts += vcardUnescape(piece);
    return parts;
}

QString joinNonEmpty(const QStringList& parts, const QString& separator)
{
    QStringList kept;
    for (const QString& p : parts)
        if (!trim(p).isEmpty())
            kept += trim(p);
    return kept.join(separator);
}

struct Field {
    Concept kind;
    QString label;
    QString value;
};

// A field as the lines the steps read: "Label: value", with the label of
// a phone or address field in the one wording the phone step and the
// address rules read in every language.
QString lineFor(const Field& f)
{
    const char* label = nullptr;
    switch (f.kind) {
    case Concept::Phone:
        label = "Tel.";
        break;
    case Concept::Mobile:
        label = "Mobil";
        break;
    case Concept::Fax:
        label = "Fax";
        break;
    case Concept::HouseNumber:
        label = "Nr.";
        break;
    case Concept::Street:
    case Concept::Address:
        label = "Address";
        break;
    case Concept::Zip:
        label = "Postcode";
        break;
    case Concept::City:
        label = "City";
        break;
    case Concept::ZipCity:
        label = "Postcode/City";
        break;
    case Concept::State:
        label = "State";
        break;
    case Concept::Country:
        label = "Country";
        break;
    default:
        break;
    }
    return (label ? QString::fromLatin1(label) : f.label) + QStringLiteral(": ") + f.value;
}

bool rewritesLabel(Concept kind)
{
    return kind == Concept::Phone || kind == Concept::Mobile || kind == Concept::Fax || kind == Concept::Street ||
           kind == Concept::HouseNumber || kind == Concept::Address || kind == Concept::Zip ||
           kind == Concept::City || kind == Concept::ZipCity || kind == Concept::State || kind == Concept::Country;
}

// The cells of a table row, without the frame's outer pipes.
QStringList tableCells(const QString& row, bool* framed)
{
    QString inner = row;
    *framed = inner.startsWith(QLatin1Char('|'));
    if (*framed)
        inner = inner.mid(1);
    if (inner.endsWith(QLatin1Char('|')))
        inner.chop(1);
    return inner.split(QLatin1Char('|'));
}

int digitCount(const QString& text)
{
    int n = 0;
    for (const QChar c : text)
        n += c.isDigit() ? 1 : 0;
    return n;
}

bool isAddressBlockLabel(Concept c)
{
    return c == Concept::Address || c == Concept::Street;
}
} // namespace

bool LabelledLines::isLabelLike(const QString& text)
{
    const QString t = trim(text);
    if (t.isEmpty() || t.size() > 48)
        return false;
    bool letter = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isLetter()) {
            letter = true;
            continue;
        }
        // "address_1", "Adresse 2": a number ends a label only.
        if (c.isDigit()) {
            if (i != t.size() - 1)
                return false;
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-') ||
            c == QLatin1Char('_') || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('*') ||
            c == QLatin1Char('&') || c == QLatin1Char('\'') || c == QChar(0x2019) || c == QLatin1Char(',') ||
            c == QLatin1Char('+'))
            continue;
        return false;
    }
    return letter && t.count(QLatin1Char(' ')) <= 5;
}

bool LabelledLines::isPlaceholder(const QString& value)
{
    static const QSet<QString> words{QStringLiteral("-"),      QStringLiteral("--"),     QStringLiteral("\u2014"),
                                     QStringLiteral("\u2013"), QStringLiteral("n/a"),    QStringLiteral("na"),
                                     QStringLiteral("(none)"), QStringLiteral("none"),   QStringLiteral("keine"),
                                     QStringLiteral("keine angabe"), QStringLiteral("k.a."), QStringLiteral("/"),
                                     QStringLiteral("."),      QStringLiteral("(leer)"), QStringLiteral("null")};
    return words.contains(JavaString::toLowerCase(trim(value)));
}

LabelledLines::Split LabelledLines::split(const QString& line)
{
    // The input splitter and the labelled-field stage split the same lines
    // of one parse: each thread keeps its last answers. A label is known in
    // lower case, which follows the default locale, so an answer is kept
    // with the locale it was found under.
    struct Slot {
        bool used = false;
        QString line;
        QLocale locale;
        Split split;
    };
    thread_local std::array<Slot, 32> recent;
    Slot& slot = recent[qHash(line) % recent.size()];
    const QLocale locale;
    if (slot.used && slot.line.isNull() == line.isNull() && slot.line == line && slot.locale == locale)
        return slot.split;
    const Split found = splitAnew(line);
    slot = Slot{true, line, locale, found};
    return found;
}

LabelledLines::Split LabelledLines::splitAnew(const QString& line)
{
    Split s;
    QString t = trim(line);
    if (t.isEmpty())
        return s;
    // Table rows: "| Firma | Muster AG |" or "Company Name   | Muster LLC".
    if (t.contains(QLatin1Char('|'))) {
        bool framed = false;
        const QStringList cells = tableCells(t, &framed);
        if (cells.size() == 2 && isLabelLike(cells.at(0)) &&
            (framed || FieldLabelTable::conceptOf(cells.at(0)) != Concept::None)) {
            s.found = true;
            s.label = trim(cells.at(0));
            s.value = trim(cells.at(1));
            s.separator = QLatin1Char('|');
            return s;
        }
    }
    qsizetype at = -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char(':') || c == QLatin1Char('=') || c == QLatin1Char('\t')) {
            at = i;
            break;
        }
    }
    if (at > 0 && isLabelLike(t.left(at))) {
        // "https://" and "10:30" are no labels.
        const QString rest = t.mid(at + 1);
        if (!(t.at(at) == QLatin1Char(':') && rest.startsWith(QLatin1String("//")))) {
            s.found = true;
            s.label = trim(t.left(at));
            s.value = trim(rest);
            s.separator = t.at(at);
            if (s.separator == QLatin1Char('=') || s.separator == QLatin1Char('\t')) {
                // "Name =  Anna", "Anrede\t\tFrau"
                while (s.value.startsWith(QLatin1Char('=')) || s.value.startsWith(QLatin1Char('\t')))
                    s.value = trim(s.value.mid(1));
            }
            return s;
        }
    }
    // "Vorname      Peter": a column of blanks after a label of the table.
    const qsizetype gap = t.indexOf(QLatin1String("  "));
    if (gap > 0 && FieldLabelTable::conceptOf(t.left(gap)) != Concept::None) {
        s.found = true;
        s.label = trim(t.left(gap));
        s.value = trim(t.mid(gap));
        s.separator = QLatin1Char(' ');
    }
    return s;
}

QStringList LabelledLines::readVCard(const QStringList& card)
{
    // Folded lines go on with a blank or tab at their start.
    QStringList unfolded;
    for (const QString& raw : card) {
        if (!unfolded.isEmpty() && !raw.isEmpty() && (raw.at(0) == QLatin1Char(' ') || raw.at(0) == QLatin1Char('\t')))
            unfolded.last() += raw.mid(1);
        else
            unfolded += raw;
    }
    QStringList out;
    QString fullName;
    QStringList nameLines;
    for (const QString& raw : unfolded) {
        const QString line = trim(raw);
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        QString head = JavaString::toUpperCase(line.left(colon));
        const QString value = line.mid(colon + 1);
        const QStringList params = head.split(QLatin1Char(';'));
        QString name = params.first();
        if (name.contains(QLatin1Char('.')))
            name = name.section(QLatin1Char('.'), -1);
        const QString types = params.mid(1).join(QLatin1Char(';'));
        if (name == QLatin1String("FN")) {
            fullName = vcardUnescape(value);
        } else if (name == QLatin1String("N")) {
            const QStringList c = vcardComponents(value);
            if (c.value(0).size() > 0)
                nameLines += QStringLiteral("Last name: ") + c.value(0);
            const QString given = joinNonEmpty({c.value(1), c.value(2)}, QStringLiteral(" "));
            if (!given.isEmpty())
                nameLines += QStringLiteral("First name: ") + given;
            if (!c.value(3).isEmpty())
                nameLines += QStringLiteral("Title: ") + c.value(3);
        } else if (name == QLatin1String("ORG")) {
            const QString org = vcardComponents(value).value(0);
            if (!org.isEmpty())
                out += QStringLiteral("Company: ") + org;
        } else if (name == QLatin1String("TITLE") || name == QLatin1String("ROLE")) {
            const QString title = vcardUnescape(value);
            if (!title.isEmpty())
                out += QStringLiteral("Job title: ") + title;
        } else if (name == QLatin1String("ADR")) {
            const QStringList c = vcardComponents(value);
            const QString box = c.value(0), extended = c.value(1), street = c.value(2), city = c.value(3),
                          region = c.value(4), zip = c.value(5), country = c.value(6);
            for (const QString& part : {box, extended, street, joinNonEmpty({zip, city}, QStringLiteral(" ")), region,
                                        country})
                if (!part.isEmpty())
                    out += part;
        } else if (name == QLatin1String("TEL")) {
            const QString number = vcardUnescape(value);
            if (number.isEmpty())
                continue;
            if (types.contains(QLatin1String("CELL")))
                out += QStringLiteral("Mobil: ") + number;
            else if (types.contains(QLatin1String("FAX")))
                out += QStringLiteral("Fax: ") + number;
            else
                out += QStringLiteral("Tel.: ") + number;
        } else if (name == QLatin1String("EMAIL") || name == QLatin1String("URL")) {
            const QString v = vcardUnescape(value);
            if (!v.isEmpty())
                out += v;
        }
    }
    // The formatted name keeps the titles as the card shows them; the
    // structured name stands in where a card has none.
    QStringList head;
    if (!fullName.isEmpty())
        head += QStringLiteral("Name: ") + fullName;
    else
        head += nameLines;
    return head + out;
}

QStringList LabelledLines::normalize(const QStringList& lines)
{
    // Cards first: their properties are labels of their own. No change of
    // case makes a colon, so a line without one is no card's first or last
    // line and is not upper-cased to be compared.
    const auto isCardLine = [](const QString& line, QLatin1String tag) {
        const QString t = trim(line);
        return t.contains(QLatin1Char(':')) && JavaString::toUpperCase(t) == tag;
    };
    QStringList expanded;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isCardLine(lines.at(i), QLatin1String("BEGIN:VCARD"))) {
            qsizetype end = i + 1;
            while (end < lines.size() && !isCardLine(lines.at(end), QLatin1String("END:VCARD")))
                ++end;
            expanded += readVCard(lines.mid(i + 1, end - i - 1));
            i = end;
            continue;
        }
        expanded += lines.at(i);
    }

    QStringList out;
    qsizetype zipAt = -1, cityAt = -1, zips = 0, cities = 0;
    QString zipValue, cityValue;
    const auto put = [&](Concept kind, const QString& label, const QString& value) {
        if (kind == Concept::Zip) {
            zipAt = out.size();
            zipValue = value;
            ++zips;
        } else if (kind == Concept::City) {
            cityAt = out.size();
            cityValue = value;
            ++cities;
        }
        out += lineFor({kind, label, value});
    };
    // "İlçe / İl: Konak / İzmir": a label of two fields before their two values.
    const auto pairFields = [&](const Split& s) {
        const QStringList parts = FieldLabelTable::labelParts(FieldLabelTable::normalize(s.label));
        const QStringList values = s.value.split(QLatin1String(" / "));
        if (parts.size() < 2 || parts.size() != values.size())
            return false;
        std::vector<Concept> kinds;
        for (const QString& part : parts) {
            const Concept c = FieldLabelTable::conceptOf(part);
            if (c == Concept::None || FieldLabelTable::isPersonConcept(c))
                return false;
            kinds.push_back(c);
        }
        // "Tel./Fax: 03445 / 70 24 16": one number with its area code cut
        // off by the slash serves both; two numbers have six digits each.
        const bool phones = std::all_of(kinds.begin(), kinds.end(), [](Concept c) {
            return c == Concept::Phone || c == Concept::Fax || c == Concept::Mobile;
        });
        if (phones && std::any_of(values.begin(), values.end(), [](const QString& v) { return digitCount(v) < 6; }))
            return false;
        for (qsizetype k = 0; k < parts.size(); ++k) {
            const QString value = trim(values.at(k));
            if (kinds[k] != Concept::District && !value.isEmpty() && !isPlaceholder(value))
                put(kinds[k], parts.at(k), value);
        }
        return true;
    };
    // A form laid out as a table of "Label | value" rows: a row whose label
    // the table does not know ("EIN | 87-1234567", "Branche | Handel") is
    // one field all the same, never two lines of the block once the pipes
    // are cut.
    // Each line is split once: split() reads only the trimmed line, so the
    // split of a line whose trimmed form trims to itself serves the count
    // below and the walk after it.
    std::vector<std::optional<Split>> splits(size_t(expanded.size()));
    const auto splitOfTrimmed = [&](qsizetype i) -> const Split& {
        if (!splits[size_t(i)])
            splits[size_t(i)] = split(trim(expanded.at(i)));
        return *splits[size_t(i)];
    };
    qsizetype tableRows = 0;
    for (qsizetype i = 0; i < expanded.size(); ++i) {
        const QString t = trim(expanded.at(i));
        const Split s = trim(t) == t ? splitOfTrimmed(i) : split(expanded.at(i));
        if (s.found && s.separator == QLatin1Char('|'))
            ++tableRows;
    }
    const auto otherTableRow = [&](const QString& t) {
        if (tableRows < 2 || !t.contains(QLatin1Char('|')))
            return Split{};
        bool framed = false;
        QStringList cells = tableCells(t, &framed);
        // "Branche |": the row of a field left empty
        if (cells.size() == 1 && !framed)
            cells += QString("");
        if (cells.size() != 2 || !isLabelLike(cells.at(0)))
            return Split{};
        return Split{true, trim(cells.at(0)), trim(cells.at(1)), QLatin1Char('|')};
    };
    for (qsizetype i = 0; i < expanded.size(); ++i) {
        const QString t = trim(expanded.at(i));
        if (isRule(t)) {
            out += QString();
            continue;
        }
        Split s = splitOfTrimmed(i);
        Concept kind = s.found ? FieldLabelTable::conceptOf(s.label) : Concept::None;
        if (s.found && kind == Concept::None && pairFields(s)) {
            continue;
        }
        if (!s.found || kind == Concept::None || kind == Concept::District) {
            const Split row = s.found ? s : otherTableRow(t);
            if (row.found && row.separator == QLatin1Char('|') && kind != Concept::District) {
                if (!row.value.isEmpty() && !isPlaceholder(row.value))
                    out += row.label + QStringLiteral(": ") + row.value;
                else
                    out += QString();
                continue;
            }
            out += expanded.at(i);
            continue;
        }
        bool joined = false;
        if (s.value.isEmpty() && s.separator == QLatin1Char(':')) {
            // The label on a line of its own: an address follows on several
            // lines, any other value on the next one.
            if (isAddressBlockLabel(kind)) {
                out += QString();
                continue;
            }
            if (i + 1 < expanded.size()) {
                const QString next = trim(expanded.at(i + 1));
                const Split& nextSplit = splitOfTrimmed(i + 1);
                if (!next.isEmpty() &&
                    !(nextSplit.found && FieldLabelTable::conceptOf(nextSplit.label) != Concept::None)) {
                    s.value = next;
                    joined = true;
                    out += QString();
                    ++i;
                }
            }
        }
        if (s.value.isEmpty() || isPlaceholder(s.value)) {
            out += QString();
            continue;
        }
        // "Cep" is the ZIP code in Brazil and the mobile phone in Turkey; no
        // ZIP code has ten digits.
        if (kind == Concept::Zip && digitCount(s.value) >= 10)
            kind = Concept::Mobile;
        // A line already written "Label: value" stays as it is.
        if (s.separator == QLatin1Char(':') && !joined && !rewritesLabel(kind))
            out += expanded.at(i);
        else
            put(kind, s.label, s.value);
    }
    return out;
}
