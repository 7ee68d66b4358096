/*
 * Decides which address field the label of a form stands for. The label is first folded to a plain
 * key and looked up whole in a table read once from a resource; failing that, conceptOf splits it
 * at joining words and signs, looks up each part and merges the concepts found. Labels and table
 * words have to be folded alike, or the lookups miss. Concept::None is the answer wherever no rule
 * fits.
 */
#include "FieldLabelTable.h"

#include "PropertiesLoader.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"

#include <QFile>
#include <QSet>

namespace {
using Concept = FieldLabelTable::Concept;

// Section names of the resource. Person and ZipCity are absent because conceptOf derives them from
// several parts; no section can assign them.
const QHash<QString, Concept>& conceptNames()
{
    static const QHash<QString, Concept> names{
        {QStringLiteral("salutation"), Concept::Salutation},
        {QStringLiteral("title"), Concept::Title},
        {QStringLiteral("first_name"), Concept::FirstName},
        {QStringLiteral("last_name"), Concept::LastName},
        {QStringLiteral("given_or_full"), Concept::GivenOrFull},
        {QStringLiteral("name"), Concept::Name},
        {QStringLiteral("full_name"), Concept::FullName},
        {QStringLiteral("full_name_reversed"), Concept::FullNameReversed},
        {QStringLiteral("combined"), Concept::Combined},
        {QStringLiteral("contact"), Concept::Contact},
        {QStringLiteral("company"), Concept::Company},
        {QStringLiteral("job_title"), Concept::JobTitle},
        {QStringLiteral("street"), Concept::Street},
        {QStringLiteral("house_number"), Concept::HouseNumber},
        {QStringLiteral("address"), Concept::Address},
        {QStringLiteral("address2"), Concept::Address2},
        {QStringLiteral("zip"), Concept::Zip},
        {QStringLiteral("city"), Concept::City},
        {QStringLiteral("state"), Concept::State},
        {QStringLiteral("district"), Concept::District},
        {QStringLiteral("country"), Concept::Country},
        {QStringLiteral("phone"), Concept::Phone},
        {QStringLiteral("mobile"), Concept::Mobile},
        {QStringLiteral("fax"), Concept::Fax},
        {QStringLiteral("email"), Concept::Email},
        {QStringLiteral("web"), Concept::Web},
    };
    return names;
}

// Leaves single blanks between words and none at the ends, so that keys can be compared exactly.
QString collapse(const QString& text)
{
    QStringList words;
    for (const QString& w : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString t = JavaString::trim(w);
        if (!t.isEmpty())
            words += t;
    }
    return words.join(QLatin1Char(' '));
}
QString dropPossessive(const QString& t)
{
    static const QStringList possessives{QStringLiteral("ihr "), QStringLiteral("ihre "), QStringLiteral("your "),
                                         QStringLiteral("votre "), QStringLiteral("uw "), QStringLiteral("su "),
                                         QStringLiteral("il tuo "), QStringLiteral("tu ")};
    // The blank at the end of each entry limits the match to a whole word: "ihre plz" becomes
    // "plz", while "ihrer" stays. One possessive at most is removed.
    for (const QString& p : possessives)
        if (t.startsWith(p) && t.size() > p.size())
            return t.mid(p.size());
    return t;
}
} // namespace

QString FieldLabelTable::normalize(const QString& label)
{
    QString t;
    for (const QChar c : JavaString::toLowerCase(JavaString::trim(label))) {
        // The asterisk vanishes without leaving a blank, while the signs below turn into one:
        // "E-Mail*" becomes "e mail".
        if (c == QLatin1Char('*'))
            continue;
        // "İ" lower-cases to "i" and a combining dot.
        if (c == QChar(0x0307))
            continue;
        const bool blank = c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.') ||
                           c == QLatin1Char('\t') || c == QChar(0x00A0);
        t += blank ? QLatin1Char(' ') : c;
    }
    t = collapse(t);
    // "Ihr Name" is a label of its own; others lose the word.
    return table().contains(t) ? t : dropPossessive(t);
}

// Reads sections such as "[zip]" followed by lines of the form "key=word|word"; the part before
// the "=" is ignored. Under "[zip]", "de=PLZ|Post-Code" yields the keys "plz" and "post code". The
// folding of dashes, underscores, dots and letter case has to match normalize.
QHash<QString, FieldLabelTable::Concept> FieldLabelTable::parseTable(const QString& text)
{
    QHash<QString, Concept> out;
    Concept current = Concept::None;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = JavaString::trim(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // An unknown section name gives None, and its lines are then skipped up to the next
            // known section.
            current = conceptNames().value(line.mid(1, line.size() - 2), Concept::None);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || current == Concept::None)
            continue;
        for (const QString& word : line.mid(eq + 1).split(QLatin1Char('|'))) {
            QString key;
            for (const QChar c : JavaString::toLowerCase(JavaString::trim(word)))
                if (c != QChar(0x0307))
                    key += (c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')) ? QLatin1Char(' ') : c;
            key = collapse(key);
            // The first group that names a label keeps it.
            if (!key.isEmpty() && !out.contains(key))
                out.insert(key, current);
        }
    }
    return out;
}

const QHash<QString, FieldLabelTable::Concept>& FieldLabelTable::table()
{
    static const QHash<QString, Concept> loaded = [] {
        QFile file(PropertiesLoader::resourcePath(QString::fromLatin1(RESOURCE)));
        // A failed load is kept as well: the empty table stays for the rest of the run without a
        // second try, and conceptOf then answers None for every label.
        if (!file.open(QIODevice::ReadOnly)) {
            AppLogger::getLogger(QStringLiteral("FieldLabelTable"))
                ->error(QStringLiteral("Cannot load file=") + QString::fromLatin1(RESOURCE));
            return QHash<QString, Concept>();
        }
        return parseTable(QString::fromUtf8(file.readAll()));
    }();
    return loaded;
}

FieldLabelTable::Concept FieldLabelTable::wholeLabel(const QString& normalizedLabel)
{
    return table().value(normalizedLabel, Concept::None);
}

// Splits a label that names several fields: "plz/ort" and "plz und ort" both give "plz" and "ort".
// Words between two joiners stay together, so "first name und last name" gives two parts of two
// words each. Empty parts are dropped.
QStringList FieldLabelTable::labelParts(const QString& normalizedLabel)
{
    static const QSet<QString> joiners{
        QStringLiteral("und"), QStringLiteral("and"), QStringLiteral("et"),   QStringLiteral("e"),
        QStringLiteral("y"),   QStringLiteral("en"),  QStringLiteral("och"),  QStringLiteral("og"),
        QStringLiteral("i"),   QStringLiteral("oder"), QStringLiteral("or"),  QStringLiteral("a"),
        QStringLiteral("és"),  QStringLiteral("ve"),  QStringLiteral("ja"),   QStringLiteral("u")};
    QStringList parts;
    QString current;
    const auto flush = [&] {
        const QString part = collapse(current);
        if (!part.isEmpty())
            parts += part;
        current.clear();
    };
    for (const QString& word : normalizedLabel.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString piece;
        for (const QChar c : word) {
            if (c == QLatin1Char('/') || c == QLatin1Char(',') || c == QLatin1Char('&') || c == QLatin1Char('+') ||
                c == QLatin1Char('|')) {
                current += piece;
                piece.clear();
                flush();
            } else {
                piece += c;
            }
        }
        // A joiner counts only as a complete word, so the "und" in "kunde" splits nothing. It ends
        // the current part and is itself discarded.
        if (joiners.contains(piece)) {
            flush();
            continue;
        }
        if (!piece.isEmpty())
            current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + piece;
    }
    flush();
    return parts;
}

// A new concept that describes a person has to be added here; otherwise it falls to the default,
// and labels combining it with a name no longer become Person.
bool FieldLabelTable::isPersonConcept(Concept kind)
{
    switch (kind) {
    case Concept::Salutation:
    case Concept::Title:
    case Concept::FirstName:
    case Concept::LastName:
    case Concept::GivenOrFull:
    case Concept::Name:
    case Concept::FullName:
    case Concept::FullNameReversed:
    case Concept::Combined:
    case Concept::Contact:
    case Concept::Person:
        return true;
    default:
        return false;
    }
}

FieldLabelTable::Concept FieldLabelTable::conceptOf(const QString& label)
{
    const QString key = normalize(label);
    // Keys of up to 48 characters are looked up; a longer one is taken for a sentence rather than
    // a label.
    if (key.isEmpty() || key.size() > 48)
        return Concept::None;
    // The whole label goes first because splitting can damage it: in "e mail" the "e" would count
    // as a joiner and be lost.
    const Concept whole = wholeLabel(key);
    if (whole != Concept::None)
        return whole;
    const QStringList parts = labelParts(key);
    if (parts.size() < 2)
        return Concept::None;
    QSet<Concept> seen;
    bool person = true;
    for (const QString& part : parts) {
        // normalize removes a possessive only at the front of the label, so in "plz und ihr ort"
        // the second one has to go here. A single unknown part rejects the whole label.
        const Concept c = wholeLabel(dropPossessive(part));
        if (c == Concept::None)
            return Concept::None;
        seen.insert(c);
        person = person && isPersonConcept(c);
    }
    // Tested before the single-concept case, so two person parts give Person even when both name
    // the same concept.
    if (person)
        return Concept::Person;
    // Synonyms side by side, such as two words for the phone, keep their common concept.
    if (seen.size() == 1)
        return *seen.begin();
    // A ZIP code beside its town; a street beside its number or an address.
    if (seen == QSet<Concept>{Concept::Zip, Concept::City})
        return Concept::ZipCity;
    // The subtraction leaves nothing only if the label has no further kind of part: street and
    // house number give Street, whereas street, ZIP code and town leave two concepts over and end
    // at None.
    if (seen.contains(Concept::Street) &&
        (seen - QSet<Concept>{Concept::Street, Concept::HouseNumber, Concept::Address}).isEmpty())
        return Concept::Street;
    if (seen == QSet<Concept>{Concept::Address, Concept::Zip, Concept::City})
        return Concept::Address;
    // Mixed labels without a rule of their own, such as phone and e-mail together, stay undecided.
    return Concept::None;
}
