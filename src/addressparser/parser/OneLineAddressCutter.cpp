#include "OneLineAddressCutter.h"

#include "CountryEvidence.h"
#include "LocalityTable.h"
#include "PatternSource.h"
#include "StateTable.h"
#include "util/JavaString.h"
#include "util/Regex.h"

#include <QSet>

#include <memory>

namespace {
// Longer pieces are sentences, not parts of an address.
constexpr qsizetype kMaxPiece = 70;
constexpr qsizetype kMaxLine = 300;

// ZIP codes of two digit groups: "90-063", "105 54", "100-7005", "4050-262",
// "04571-000"; a house number range such as "24-28" is none.
const char* const kTwoGroupZip = "\\d{2}-\\d{3}|\\d{3}[ ]\\d{2}|\\d{3}-\\d{4}|\\d{4}-\\d{3}|\\d{5}-\\d{3}";

// The street types that English writes after the name ("Elm Avenue").
const char* const kEnglishTypes = "street|st|road|rd|avenue|ave|av|drive|dr|lane|ln|way|boulevard|blvd|place|pl|"
                                  "court|ct|terrace|crescent|cres|highway|hwy|parkway|pkwy|square|sq|close|circle|"
                                  "cir|trail|row|walk";

// The street types that end a compound name ("Königsallee", "Rubicondreef").
const char* const kJoinedTypes = "stra(?:ß|ss)e|str\\.|weg|gasse|allee|platz|ring|damm|ufer|straat|gracht|dreef|singel|"
                                 "laan|kade|plein|dijk|veien|vegen|gata|gatan|gaten|vägen|vej|gade|allé|torget|katu|tie";

std::shared_ptr<const Regex> pattern(const QString& text, unsigned flags = Regex::NoFlags)
{
    return Regex::compile(text, flags);
}

std::shared_ptr<const Regex> pattern(const char* text, unsigned flags = Regex::NoFlags)
{
    return pattern(QString::fromUtf8(text), flags);
}

bool hasDigit(const QString& text)
{
    for (const QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

bool hasLetter(const QString& text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// A house number alone: "65", "27 bis", "12A", "No. 42", "#6".
bool isHouseNumber(const QString& piece)
{
    static const auto rx = pattern("^(?:(?:no|nr|n°|nº)\\.?[ ]?|#[ ]?)?\\d{1,5}[ ]?(?:[a-z]|bis|ter)?\\.?$", Regex::IgnoreCase);
    return rx->matches(piece);
}

// A street whose type word comes first, as the languages write it that put
// a lone house number on either side of it.
bool startsWithStreetWord(const QString& piece)
{
    static const auto rx = pattern(
        "^(?:rue|avenue|av\\.?|avda\\.?|boulevard|bd|bld|chemin|route|quai|place|allée|impasse|cours|via|viale|"
        "corso|piazza|piazzale|largo|strada|calle|avenida|paseo|plaza|carrer|passeig|rua|travessa|praça|largo|"
        "estrada|ul\\.?|ulica|aleja|al\\.|str\\.|stra(?:ß|ss)e|bulevardul|calea|jalan|jl\\.|cité|impasse|sentier|chaussée|"
        "esplanade|promenade|passage|faubourg|tv\\.|travessa|avinguda|rambla|camino|carretera|ronda|vicolo|"
        // the street words of Eastern Europe in Latin letters, written first
        "vul\\.?|vulica|vulytsia|vulitsa|ulitsa|prospekt|prosp\\.|pr-t|bulvar|bul\\.|ploshcha|pereulok|per\\.|"
        "provulok|shosse|ulice|náměstí|trg|bulevar)(?![\\p{L}])",
        Regex::IgnoreCase);
    return rx->find(piece);
}

// A code of letters in capitals, as states and provinces are abbreviated
// ("CO", "NSW", "CDMX"), with or without a ZIP code after it.
bool isStateCode(const QString& piece)
{
    static const auto rx = pattern("^\\p{Lu}{2,4}\\.?$");
    return rx->matches(piece) && !CountryEvidence::isCountryName(piece);
}

bool isStateAndZip(const QString& piece)
{
    // "HRB 12345" is a register number
    static const auto rx =
        pattern("^(?!HR[AB][ ])\\p{Lu}{2,3}\\.?[ ]+(?:\\d{4,5}(?:-\\d{4})?|[A-Z]\\d[A-Z][ ]?\\d[A-Z]\\d)$");
    return rx->matches(piece);
}

// A ZIP code alone: "13156", "47-400", "1234 AB", "P25 K7T2", "SW1A 1AA",
// "M5H 2S6".
bool isZipAlone(const QString& piece)
{
    static const auto rx = pattern(QStringLiteral("^(?:[A-Z]{1,2}-)?(?:\\d{3,7}|") + kTwoGroupZip +
                                   QStringLiteral("|\\d{4}[ ]?[A-Z]{2}|"
                                   "[A-Z]\\d{2}[ ]?[A-Z0-9]{4}|[A-Z]{1,2}\\d[A-Z0-9]?[ ]\\d[A-Z]{2}|[A-Z]\\d[A-Z][ ]?\\d[A-Z]\\d)$"));
    return rx->matches(piece);
}

// What follows a street on its own line in some address forms: a suite,
// apartment or floor ("Suite 5700", "Ste 300", "14th Fl", "apto 82",
// "2n 1a", "3º B", "#08-45").
bool isUnitAfterStreet(const QString& piece)
{
    static const auto rx = pattern(
        "^(?:(?:suite|ste|apt|apartment|unit|fl|floor|room|rm|bldg|building|dept|piso|apto|apdo|of|oficina|"
        "planta|puerta|esc|étage|etage|bureau|stock|og|top|tür|kat|daire|sector|district)(?![\\p{L}])\\.?[ ]?[#\\d\\p{L}]"
        "|#[ ]?\\d|\\d{1,3}(?:st|nd|rd|th|º|ª|°|\\.?º|\\.)?[ ]?(?:fl|floor|piso|planta|stock|og|étage|etage|sal|"
        "dto|esq|izq|izda|der|dcha|drcha|th|tv|mf|andar)\\.?$"
        "|(?:baixos|bajo|bajos|entresuelo|ático|rdc|rez-de-chaussée|parterre|erdgeschoss|ground floor|basement)$"
        "|\\d{1,2}[ºª°\\p{L}]?[ ]\\d{1,2}[ºª°\\p{L}]?$|\\d{1,2}[ºª°][ ]?\\p{L}{1,4}\\.?$)",
        Regex::IgnoreCase);
    return piece.size() <= 24 && rx->find(piece);
}

// A flat, floor or unit that opens the address, before the building and
// the street: "Flat B", "9/F", "Level 3", "Unit 12".
bool isUnitFirst(const QString& piece)
{
    static const auto rx =
        pattern("^(?:(?:flat|level|lvl|blk|block|shop|office)(?![\\p{L}])\\.?[ ]?[#\\d\\p{L}]|\\d{1,3}/f$)",
                Regex::IgnoreCase);
    return piece.size() <= 24 && (rx->find(piece) || isUnitAfterStreet(piece));
}

// "PO Box 318", "Postfach 10 13 22", "Case postale 12".
bool isPostBox(const QString& piece)
{
    static const auto rx = Regex::compileRule(QStringLiteral("^") + PatternSource::text(QStringLiteral("postBoxKeyword")),
                                              Regex::IgnoreCase);
    return hasDigit(piece) && rx->find(piece);
}

// A legal form or a degree after a comma belongs to the name before it:
// "Brightforge Haptics, Inc.", "Daniel Okafor, P.Eng.".
bool isNameSuffix(const QString& piece)
{
    static const QStringList suffixes{"inc",  "llc", "ltd", "llp", "lp",  "plc", "corp", "co",  "pc",  "pllc", "gmbh",
                                      "ag",   "sa",  "sl",  "srl", "sas", "bv",  "nv",   "ab",  "as",  "oy",   "jr",
                                      "sr",   "ii",  "iii", "iv",  "phd", "md",  "cpa",  "mba", "esq", "peng", "dds",
                                      "limited", "kg", "ohg", "ek", "sàrl", "sarl", "spa", "sro", "lda", "ltda",
                                      "sadecv", "sacv", "sccl", "slu", "sau", "asa", "aps", "a/s", "kft", "zrt",
                                      "spzoo", "doo", "oü", "ehf", "ptyltd", "pvtltd", "coltd", "kk", "bvba", "gmbh&cokg"};
    QString key;
    for (const QChar c : piece)
        if (c != QLatin1Char('.') && c != QLatin1Char(' '))
            key += c.toLower();
    return suffixes.contains(key);
}

// A town, state or province with its ZIP code after it: "Exeter EX1 2HF",
// "Pennsylvania 19103", "Nova Scotia  B3J 3K5", "Singapore 560123".
bool isWordsAndZip(const QString& piece)
{
    static const auto rx = pattern(
        "\\p{L}[\\p{L}.)]*[ ,]+(?:\\p{Lu}{2,3}[ ]+)?(?:\\d{4,7}(?:-\\d{4})?|[A-Z]{1,2}\\d[A-Z0-9]?[ ]\\d[A-Z]{2}|"
        "[A-Z]\\d[A-Z][ ]?\\d[A-Z]\\d)$");
    return rx->find(piece);
}

// "1505 Barrington Street", "22 W Adams St": a house number first and a
// street type last, as English writes it; no ZIP code and town.
bool isNumberFirstStreet(const QString& piece)
{
    static const auto rx = pattern(QStringLiteral("^\\d{1,6}[a-z]?[ ].*[ ](?:") + QLatin1String(kEnglishTypes) +
                                       QStringLiteral(")\\.?(?:[ ](?:n|s|e|w|ne|nw|se|sw|north|south|east|west))?$"),
                                   Regex::IgnoreCase);
    return rx->matches(piece);
}

// A piece that a ZIP code and a town make, in either order.
bool isZipAndTown(const QString& piece)
{
    static const auto rx =
        pattern(QStringLiteral("^(?:[A-Z]{1,3}[- ])?(?:\\d{4,6}|") + kTwoGroupZip +
                QStringLiteral("|\\d{4}[ ]?[A-Z]{2})[ ]+\\p{L}"));
    return (rx->find(piece) && !isNumberFirstStreet(piece)) || isWordsAndZip(piece);
}

// How surely a text is a street that a town may follow on the same line
// without a comma. Sure (2): its type word last ("Elm Avenue", "Hillsboro
// Blvd W", "Karl Johans gate"), joined to the name ("Königsallee",
// "Rubicondreef"), or a house number after the name ("Tv. dos Fiéis 12C").
// Weak (1): only a type word first ("Rue Henri Barbusse"), as the name may
// go on with words that are places too ("Rue de la Paix"). None (0) also
// where the text ends with a word that joins it to the next ("Rue de",
// "Avenue of the") or with a ZIP code.
int streetBeforeTown(const QString& head)
{
    static const auto typeLast = pattern(
        QStringLiteral("[ ](?:") + QLatin1String(kEnglishTypes) +
            QStringLiteral("|gate|gata|gatan|veien|vegen|vei|veg|plass|plads|vej|gade|allé|torg|straße|strasse|straat|"
                           "weg|laan|utca|út)\\.?(?:[ ](?:n|s|e|w|ne|nw|se|sw|north|south|east|west))?$"),
        Regex::IgnoreCase);
    static const auto joined =
        pattern(QStringLiteral("\\p{L}{2}(?:") + QString::fromUtf8(kJoinedTypes) + QStringLiteral(")$"), Regex::IgnoreCase);
    static const auto numberLast = pattern("\\p{L}.*[ ]\\d{1,3}[a-z]?$", Regex::IgnoreCase);
    static const auto joiningWord = pattern(
        "(?:^|[ ])(?:de|la|le|les|du|des|del|della|di|da|do|dos|das|van|von|der|den|of|the|y|e|et|and|[ld]['\\x{2019}])$",
        Regex::IgnoreCase);
    if (joiningWord->find(head))
        return 0;
    if (joined->find(head))
        return 2;
    if (!head.contains(QLatin1Char(' ')))
        return 0; // a type word alone is no street: "Rue" before "Lafayette"
    if (typeLast->find(head) || numberLast->find(head))
        return 2;
    return startsWithStreetWord(head) ? 1 : 0;
}

// The words before the street in a run that a street ends: a name or a
// company ("Hotel Seeblick Uferweg 3", "Peter Smith 10 Downing Street")
// come apart from the street; the words that open a street's name ("Am
// Lindenweg", "Alte Bahnhofstraße") stay with it.
QStringList streetWithoutPrefix(const QString& head)
{
    const QStringList words = head.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const auto joinedWord =
        pattern(QStringLiteral("^\\p{L}[\\p{L}\\p{M}'\\x{2019}\\-]+(?:") + QString::fromUtf8(kJoinedTypes) + QStringLiteral(")$"),
                Regex::IgnoreCase);
    static const auto houseNumber = pattern("^\\d{1,5}[a-z]?$", Regex::IgnoreCase);
    static const auto opening = pattern(
        "^(?:am|an|auf|im|in|zum|zur|der|die|das|dem|den|des|hinter|unter|vor|bei|alte|alter|altes|neue|neuer|neues|"
        "große|grosse|kleine|obere|untere|lange|kurze|hohe|sankt|st\\.?|de|het|den|oude|nieuwe|gamle|nye|store|lille)$",
        Regex::IgnoreCase);
    qsizetype start = -1;
    // an English street: from its house number on, when a type word ends it
    for (qsizetype i = 1; i + 1 < words.size() && start < 0; ++i)
        if (houseNumber->matches(words.at(i)) && !hasDigit(words.at(i - 1)) && !hasDigit(words.mid(i + 1).join(QLatin1Char(' '))))
            start = i;
    // a compound street name, with an adjective or a preposition before it
    for (qsizetype i = words.size() - 1; i >= 1 && start < 0; --i) {
        if (!joinedWord->matches(words.at(i)))
            continue;
        qsizetype from = i;
        while (from > 0 && opening->matches(words.at(from - 1)))
            --from;
        if (from > 0)
            start = from;
        break;
    }
    if (start <= 0)
        return {head};
    return {words.mid(0, start).join(QLatin1Char(' ')), words.mid(start).join(QLatin1Char(' '))};
}

// A state or province code of the countries that write one after the town
// ("Springfield IL", "Sydney NSW"); lower case only in a text written all
// in lower case ("boston ma").
bool isStateAfterTown(const QString& word, bool lowerText)
{
    if (word.size() < 2 || word.size() > 3 || (!lowerText && word != word.toUpper()))
        return false;
    for (const char* iso : {"US", "CA", "AU"})
        if (StateTable::tableForCountry(QLatin1String(iso))->contains(word.toUpper()))
            return true;
    return false;
}

// How many of the words before `end` name a state or province of those
// countries in full ("Oregon", "New South Wales"): 0 when they do not.
qsizetype stateNameWords(const QStringList& words, qsizetype end)
{
    static const QSet<QString> names = [] {
        QSet<QString> all;
        for (const char* iso : {"US", "CA", "AU"}) {
            const auto table = StateTable::tableForCountry(QLatin1String(iso));
            for (auto it = table->constBegin(); it != table->constEnd(); ++it)
                all.insert(JavaString::toLowerCase(it.value()));
        }
        return all;
    }();
    for (qsizetype k = std::min<qsizetype>(3, end - 1); k >= 1; --k)
        if (names.contains(JavaString::toLowerCase(words.mid(end - k, k).join(QLatin1Char(' ')))))
            return k;
    return 0;
}

// Cuts a run of words that no comma parts where a street ends and its town
// begins, and before a country's name at the end of the last part: "Rue Henri Barbusse Paris
// France" gives "Rue Henri Barbusse", "Paris" and "France". The town is
// one the locality table knows (a state code and a ZIP code may follow it),
// or the words between a house number and a ZIP code or a country.
QStringList cutRun(const QString& piece, bool lastPiece)
{
    QStringList words = piece.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return {piece};
    const bool lowerText = piece == JavaString::toLowerCase(piece);
    QString country;
    // (a place of that name stays whole: "Long Island" is no country)
    for (qsizetype k = std::min<qsizetype>(3, words.size() - 1); k >= 1 && lastPiece && country.isNull() &&
                                                                  !LocalityTable::isKnownPlace(piece);
         --k) {
        const QString tail = words.mid(words.size() - k).join(QLatin1Char(' '));
        // "New Mexico" is a state, "Georgia" after a town too
        const QString before = words.at(words.size() - k - 1);
        // and a single word before it is no address ("Staten Island")
        const bool headKnown = words.size() - k > 1;
        if (CountryEvidence::isCountryName(tail) && before.compare(QLatin1String("new"), Qt::CaseInsensitive) != 0 &&
            !isStateAfterTown(before, lowerText) && headKnown) {
            country = tail;
            words.resize(words.size() - k);
        }
    }
    // the ZIP code and the state after the town stay with it
    // (three digits are rather a house number: "Avenida 5 de Mayo 120")
    qsizetype end = words.size();
    if (end >= 3 && isZipAlone(words.at(end - 2) + QLatin1Char(' ') + words.at(end - 1)))
        end -= 2;
    else if (end >= 2 && isZipAlone(words.at(end - 1)) && words.at(end - 1).size() > 3)
        --end;
    const bool zip = end < words.size();
    if (end >= 2 && isStateAfterTown(words.at(end - 1), lowerText))
        --end;
    else if (end >= 2)
        end -= stateNameWords(words, end);
    QStringList lines;
    const auto headOf = [&words](qsizetype town) { return words.mid(0, town).join(QLatin1Char(' ')); };
    const int needed = country.isNull() ? 2 : 1;
    // (a point of the compass or a position after the type word belongs to
    // the street: "Front Street West", "O'Connell Street Upper")
    static const auto streetSuffix = pattern(
        "^(?:n|s|e|w|ne|nw|se|sw|north|south|east|west|upper|lower|central|extension|nord|sud|süd|ost)\\.?$",
        Regex::IgnoreCase);
    for (qsizetype town = std::max<qsizetype>(1, end - 4); town < end && lines.isEmpty(); ++town) {
        if (streetBeforeTown(headOf(town)) >= needed && !streetSuffix->matches(words.at(town)) &&
            LocalityTable::isCityName(words.mid(town, end - town).join(QLatin1Char(' '))))
            lines << streetWithoutPrefix(headOf(town)) << words.mid(town).join(QLatin1Char(' '));
    }
    // a town the table does not know: the words of letters after the last
    // house number, when a ZIP code or a country vouches for the address
    static const auto numberLast = pattern("\\p{L}.*[ ]\\d{1,3}[a-z]?$", Regex::IgnoreCase);
    for (qsizetype town = end - 1; town >= 1 && lines.isEmpty() && (zip || !country.isNull()); --town) {
        if (hasDigit(words.at(town)))
            break;
        // a town's name opens with a capital: after "Avenida 18" the words
        // "de Julio" go on with the street's name
        if (words.at(town).front().isLower())
            continue;
        if (numberLast->find(headOf(town)))
            lines << streetWithoutPrefix(headOf(town)) << words.mid(town).join(QLatin1Char(' '));
    }
    if (lines.isEmpty())
        lines << words.join(QLatin1Char(' '));
    if (!country.isNull())
        lines << country;
    return lines;
}

// The label of a "Label: value" line with its colon and blanks; 0 when the
// line has none.
qsizetype labelLength(const QString& line)
{
    static const auto rx = pattern("^[^,:\\d]{1,40}:[ \\t]+");
    const RegexMatch m = rx->search(line);
    return m.hasMatch() ? m.capturedEnd() : 0;
}

// Cuts at commas, but not inside a number ("1,5", "1.200,00").
QStringList commaPieces(const QString& line)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) != QLatin1Char(','))
            continue;
        const bool inNumber = i > 0 && i + 1 < line.size() && line.at(i - 1).isDigit() && line.at(i + 1).isDigit();
        if (inNumber)
            continue;
        pieces << JavaString::trim(line.mid(start, i - start));
        start = i + 1;
    }
    pieces << JavaString::trim(line.mid(start));
    // ",," and a comma at an end cut nothing
    pieces.removeAll(QString(""));
    if (pieces.isEmpty())
        pieces << QString("");
    return pieces;
}

// Puts commas where `cutRun` cuts the comma parts of a one-line text;
// false when it cuts none. Parts with other separators are left alone.
bool addCommasBetweenRuns(QString& text)
{
    static const auto otherSeparator = pattern("[|\\x{ff5c}\\x{a6}\\x{b7}\\x{2022};]|[ ][-\\x{2013}\\x{2014}/][ ]|:");
    QStringList pieces = commaPieces(text);
    bool changed = false;
    for (QString& piece : pieces) {
        if (piece.size() > kMaxPiece || otherSeparator->find(piece))
            continue;
        const QStringList runs = cutRun(piece, &piece == &pieces.last());
        if (runs.size() > 1) {
            piece = runs.join(QStringLiteral(", "));
            changed = true;
        }
    }
    if (changed)
        text = pieces.join(QStringLiteral(", "));
    return changed;
}

// Japanese addresses in Latin letters keep block numbers, district and town
// on one line ("5-1-8 Sakae, Naka-ku, Nagoya 460-0008"), which the Japanese
// rules read whole: a line that names Japan, or that shows a chome-ban-go
// number and a Japanese postal code, is left as it is.
bool isJapaneseForm(const QString& line, const QString& lastPiece)
{
    static const auto rx = pattern("(?<![\\d-])\\d{1,2}-\\d{1,3}-\\d{1,3}(?![\\d-]).*(?<![\\d-])\\d{3}-\\d{4}(?![\\d-])");
    return CountryEvidence::countryOfLine(lastPiece) == QLatin1String("JP") || rx->find(line);
}

// "Karin Berg, Berg Holzbau GmbH": a person of two or three words and a
// company with its legal form, the whole input; "Meier, Hans" is a name.
bool isPersonAndCompany(const QString& text)
{
    static const auto person = pattern("^\\p{Lu}[\\p{L}.'\\-]*(?:[ ]\\p{Lu}[\\p{L}.'\\-]*){1,2}$");
    const QStringList pieces = commaPieces(text);
    if (pieces.size() < 2 || pieces.size() > 3 || !person->matches(pieces.first()))
        return false;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString& piece = pieces.at(i);
        const qsizetype blank = piece.lastIndexOf(QLatin1Char(' '));
        if (blank > 0 && isNameSuffix(piece.mid(blank + 1)))
            return true;
    }
    return false;
}

// The commas of one segment, that is of a stretch between other separators.
QStringList cutSegment(const QString& segment, bool zipPiece)
{
    const QStringList pieces = commaPieces(segment);
    if (pieces.size() < 2)
        return {segment};
    const bool lastIsCountry = CountryEvidence::isCountryName(pieces.last());

    // Pieces that belong to the one before them keep their comma.
    QStringList lines;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString& piece = pieces.at(i);
        const bool hasNext = i + 1 < pieces.size();
        // (a number right after a street without one is its house number)
        if (isZipAlone(piece) && hasNext && (lines.isEmpty() || hasDigit(lines.last())) && !hasDigit(pieces.at(i + 1)) &&
            !isStateCode(pieces.at(i + 1)) && !CountryEvidence::isCountryName(pieces.at(i + 1)) && i + 2 == pieces.size() - (lastIsCountry ? 1 : 0)) {
            lines << piece + QStringLiteral(" ") + pieces.at(i + 1); // "13156, Berlin"
            ++i;
            continue;
        }
        // the post-box rules read a box with its ZIP code and town on one line
        if (isPostBox(piece) && hasNext && isZipAndTown(pieces.at(i + 1))) {
            lines << piece + QStringLiteral(", ") + pieces.at(i + 1);
            ++i;
            continue;
        }
        // "Flat B, 9/F, Kin Wah Building, 23 Hung To Road": the units and the
        // building name before the street make one line
        if (isUnitFirst(piece) && (lines.isEmpty() || !hasDigit(lines.last()))) {
            QString house = piece;
            qsizetype next = i + 1;
            while (next < pieces.size() && isUnitFirst(pieces.at(next)))
                house += QStringLiteral(", ") + pieces.at(next++);
            const qsizetype rest = pieces.size() - (lastIsCountry ? 1 : 0);
            // (a street without its number, where no other street follows,
            // is no building: "Office 12, Al Wasl Road, Dubai", but "Unit 2,
            // Riverside Court, South Shore Road")
            const auto streetAt = [&pieces](qsizetype k) {
                return streetBeforeTown(pieces.at(k)) == 2 || (hasDigit(pieces.at(k)) && !isZipAndTown(pieces.at(k)));
            };
            if (next + 2 < rest + 1 && !hasDigit(pieces.at(next)) && !isZipAndTown(pieces.at(next)) &&
                (streetBeforeTown(pieces.at(next)) < 2 || (next + 1 < rest && streetAt(next + 1))))
                house += QStringLiteral(", ") + pieces.at(next++);
            if (next > i + 1) {
                lines << house;
                i = next - 1;
                continue;
            }
        }
        if (isHouseNumber(piece) && !lines.isEmpty() && !hasDigit(lines.last()) && startsWithStreetWord(lines.last())) {
            lines.last() += QStringLiteral(", ") + piece; // "Rua Augusta, 65"
            continue;
        }
        if (isHouseNumber(piece) && hasNext && !hasDigit(pieces.at(i + 1)) &&
            !CountryEvidence::isCountryName(pieces.at(i + 1))) {
            lines << piece + QStringLiteral(", ") + pieces.at(i + 1); // "2, rue de la Paix"
            ++i;
            continue;
        }
        if (isNameSuffix(piece) && !lines.isEmpty()) {
            lines.last() += QStringLiteral(", ") + piece;
            continue;
        }
        if (isUnitAfterStreet(piece) && !lines.isEmpty() && hasDigit(lines.last()) && !isZipAndTown(lines.last()) &&
            !isUnitAfterStreet(lines.last())) {
            lines.last() += QStringLiteral(", ") + piece; // "100 King Street West, Suite 5700"
            continue;
        }
        // "Philadelphia, Pennsylvania 19103": the town before a state or
        // province that the ZIP code follows, after the street
        const bool afterStreetOrFirst = lines.size() == 1 || (lines.size() > 1 && hasDigit(lines.at(lines.size() - 2)));
        if (isWordsAndZip(piece) && !lines.isEmpty() && !hasDigit(lines.last()) && afterStreetOrFirst) {
            lines.last() += QStringLiteral(", ") + piece;
            continue;
        }
        if ((isStateAndZip(piece) || isStateCode(piece)) && !lines.isEmpty() && !hasDigit(lines.last())) {
            lines.last() += QStringLiteral(", ") + piece; // "Denver, CO 80202"
            continue;
        }
        // "Centurion, 0157", "Rīga, LV-1050, Latvia": a ZIP code last before
        // the country, after its town, stays with it
        const bool lastBeforeCountry = i + 1 == pieces.size() - (lastIsCountry ? 1 : 0);
        if (isZipAlone(piece) && lastBeforeCountry && !lines.isEmpty() && !hasDigit(lines.last())) {
            lines.last() += QStringLiteral(", ") + piece;
            continue;
        }
        lines << piece;
    }
    // Without a ZIP code the town stays with its street: the street rules
    // read "Esplanade 17, Berlin" and "Al Wasl Road, Dubai" as one line.
    if (!zipPiece) {
        const qsizetype town = lines.size() - (lastIsCountry ? 2 : 1);
        if (town >= 1 && !hasDigit(lines.at(town)) &&
            (hasDigit(lines.at(town - 1)) || streetBeforeTown(lines.at(town - 1)) == 2)) {
            lines[town - 1] += QStringLiteral(", ") + lines.at(town);
            lines.removeAt(town);
        }
    }
    return lines;
}

// Bars, middle dots, bullets, semicolons and dashes between blanks: the
// separators that the automatic split handles by rules of its own.
const Regex& otherSeparators()
{
    static const auto rx = pattern("[ ]+[|\\x{ff5c}\\x{a6}][ ]+|[ ]*[\\x{b7}\\x{2022}\\x{2023}\\x{2219}\\x{22c5}\\x{25aa}"
                                   "\\x{25cf}\\x{25e6}\\x{30fb};][ ]*|[ ]+[-\\x{2013}\\x{2014}/][ ]+");
    return *rx;
}
} // namespace

QStringList OneLineAddressCutter::cut(const QString& line, bool wholeText)
{
    QString text = JavaString::trim(line);
    if (text.size() > kMaxLine)
        return {line};
    // a text of one line may leave out the commas between street, town and
    // country: they are put in first
    const bool commasAdded = wholeText && addCommasBetweenRuns(text);
    if (!text.contains(QLatin1Char(',')))
        return {line};
    if (!hasDigit(text)) {
        if (wholeText && isPersonAndCompany(text))
            return cutSegment(text, false);
        // "Rue Henri Barbusse, Paris, France": the street rules read the
        // street with its town, the country stands on a line of its own
        const QStringList pieces = commaPieces(text);
        if (!wholeText || (!commasAdded && !CountryEvidence::isCountryName(pieces.last())))
            return {line};
        if (pieces.size() < 2 || !CountryEvidence::isCountryName(pieces.last()))
            return {text};
        return {pieces.mid(0, pieces.size() - 1).join(QStringLiteral(", ")), pieces.last()};
    }
    // "Address: 21 Stonegate, York YO1 8AW": the value is cut as a line of a
    // longer text would be, the label stays in front of its first part
    if (const qsizetype label = labelLength(text); label > 0) {
        QStringList lines = cut(text.mid(label), false);
        if (lines.size() < 2)
            return {line};
        lines.first().prepend(text.left(label));
        return lines;
    }
    // the stretches between other separators, and those separators
    QStringList segments, separators;
    qsizetype from = 0;
    for (const RegexMatch& m : otherSeparators().searchAll(text)) {
        segments << text.mid(from, m.capturedStart() - from);
        separators << m.captured();
        from = m.capturedEnd();
    }
    segments << text.mid(from);
    bool zipPiece = false;
    bool streetPiece = false;
    for (const QString& segment : segments) {
        for (const QString& piece : commaPieces(segment)) {
            if (piece.size() > kMaxPiece)
                return {line};
            const bool zip = isZipAndTown(piece) || isZipAlone(piece) || isStateAndZip(piece);
            zipPiece = zipPiece || zip;
            // letters and a number that is no ZIP code: a street or a house
            streetPiece = streetPiece || (!zip && hasDigit(piece) && hasLetter(piece));
        }
    }
    const QString lastPiece = commaPieces(segments.last()).last();
    const bool endsWithCountry = CountryEvidence::isCountryName(lastPiece);
    if (isJapaneseForm(text, lastPiece)) {
        // the person and company before the address are cut all the same
        static const auto blockNumber = pattern("(?<![\\d-])\\d{1,2}-\\d{1,3}-\\d{1,3}(?![\\d-])");
        const RegexMatch number = blockNumber->search(text);
        const qsizetype start = number.hasMatch() ? text.lastIndexOf(QLatin1Char(','), number.capturedStart()) : -1;
        if (start <= 0)
            return {line};
        QStringList lines = cutSegment(JavaString::trim(text.left(start)), false);
        lines << JavaString::trim(text.mid(start + 1));
        return lines;
    }
    // inside a longer text only a line that shows a ZIP code or ends with a
    // country is an address; "Kommanditgesellschaft, Sitz Mannheim" is not.
    // A line of town, state and ZIP code alone ("Woodstock, Cape Town,
    // 7925") is one line of the address form already.
    if (!wholeText && ((!zipPiece && !endsWithCountry) || !streetPiece))
        return {line};
    // each segment cut on its own; the separators stay between the last
    // line of one and the first of the next, for the split to judge
    QStringList lines;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QStringList cut = cutSegment(segments.at(i), zipPiece);
        if (i == 0)
            lines = cut;
        else {
            lines.last() += separators.at(i - 1) + cut.first();
            lines << cut.mid(1);
        }
    }
    return lines;
}

QStringList OneLineAddressCutter::cutLines(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    qsizetype filled = 0;
    for (const QString& line : lines)
        if (!JavaString::trim(line).isEmpty())
            ++filled;
    QStringList stretches;
    QStringList uncut;
    for (const QString& line : lines) {
        QString bare = line;
        if (bare.endsWith(QLatin1Char('\r')))
            bare.chop(1);
        const QStringList cut = OneLineAddressCutter::cut(bare, filled == 1);
        if (cut.size() < 2 && (cut.isEmpty() || cut.first() == bare)) {
            uncut << line;
            continue;
        }
        if (!uncut.isEmpty())
            stretches << uncut.join(QLatin1Char('\n'));
        uncut.clear();
        stretches << cut;
    }
    if (!uncut.isEmpty())
        stretches << uncut.join(QLatin1Char('\n'));
    return stretches;
}
