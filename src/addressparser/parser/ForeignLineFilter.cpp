/*
 * Removes lines that speak of other parties, past periods or trades, so that they are not read as
 * the contact's own data. kindOf judges each line by itself; dropForeignLines then walks the lines
 * in order, with a counter carrying a heading's effect to the lines below it. Blank lines are kept
 * and end that effect.
 */
#include "ForeignLineFilter.h"

#include "CountryEvidence.h"
#include "Deadline.h"
#include "FirstNameTable.h"
#include "JobTitleRecognizer.h"
#include "PatternSource.h"
#include "PersonNameParser.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/Regex.h"

#include <algorithm>
#include <vector>

namespace {

// "Alone" means nothing follows the matched heading on its line, so the lines below go with it;
// "WithText" costs just the line itself.
enum class Kind { Other, HistoryHeading, PeriodWithText, PeriodAlone, PartyWithText, PartyAlone, NoOne };

// Lines a party's heading standing alone takes with it: its name and address.
constexpr int kPartyLines = 4;

// "Malerarbeiten · Fassaden · Bodenbeläge", "Sanitär | Heizung | Solar": three
// or more short items of words alone between the same separator, none of
// them a name, a role, a company's legal form or a country.
bool listsTrades(const QString& line)
{
    // A middle dot or bullet separates even without blanks; a bar or en dash needs a blank on both
    // sides, so "Nord–Süd" stays one item.
    static const std::shared_ptr<const Regex> separator =
        Regex::compile(QStringLiteral("[ ]*[\\x{00B7}\\x{2022}][ ]*|[ ]+[|\\x{2013}][ ]+"));
    // One to three words, with "&" allowed between them ("Bad & Heizung"); a digit anywhere fails
    // the item.
    static const std::shared_ptr<const Regex> item =
        Regex::compile(QStringLiteral("^\\p{L}[\\p{L}\\-]*(?:[ ](?:&[ ])?\\p{L}[\\p{L}\\-]*){0,2}$"));
    // Every separator holds one of these marks; most lines hold none and
    // need no search.
    const auto isMark = [](QChar c) {
        return c == QChar(0x00B7) || c == QChar(0x2022) || c == QLatin1Char('|') || c == QChar(0x2013);
    };
    if (line.size() > 120 || std::none_of(line.cbegin(), line.cend(), isMark) || !separator->find(line))
        return false;
    const QStringList items = separator->split(line);
    if (items.size() < 3)
        return false;
    // One unsuitable item keeps the whole line. The first-name check looks at the item's first
    // word, which is enough to spot "Anna Schmidt".
    for (const QString& raw : items) {
        const QString text = JavaString::trim(raw);
        if (!item->find(text) || PersonNameParser::holdsLegalForm(text) || CountryEvidence::isCountryName(text) ||
            FirstNameTable::isKnownFirstName(text.section(QLatin1Char(' '), 0, 0)) ||
            JobTitleRecognizer::isJobTitleText(text))
            return false;
    }
    return true;
}

Kind kindOf(const QString& line)
{
    static const std::shared_ptr<const Regex> pattern =
        Regex::compileRule(PatternSource::text(QStringLiteral("foreignLine")), Regex::IgnoreCase);
    if (line.isEmpty() || line.size() > 300)
        return Kind::Other;
    if (listsTrades(line))
        return Kind::NoOne;
    // Made anew for each line, so a slow line takes no time from the next.
    const Deadline deadline(2);
    const RegexMatch m = pattern->search(line, 0, &deadline);
    if (!m.hasMatch())
        return Kind::Other;
    if (m.hasCaptured(QStringLiteral("HEAD")))
        return Kind::HistoryHeading;
    if (m.hasCaptured(QStringLiteral("LISTING")))
        return Kind::NoOne;
    // Just the text after the match counts here, not what stands before it.
    const bool alone = JavaString::trim(line.mid(m.capturedEnd())).isEmpty();
    if (m.hasCaptured(QStringLiteral("PARTY")))
        return alone ? Kind::PartyAlone : Kind::PartyWithText;
    // A match with none of the three groups tested above counts as a period.
    return alone ? Kind::PeriodAlone : Kind::PeriodWithText;
}

} // namespace

QStringList ForeignLineFilter::dropForeignLines(const QStringList& lines)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ForeignLineFilter"));
    try {
        // All kinds are settled before the walk because a history heading is judged by the line
        // after it.
        std::vector<Kind> kinds;
        kinds.reserve(lines.size());
        for (const QString& line : lines)
            kinds.push_back(kindOf(line));
        QStringList out;
        out.reserve(lines.size());
        // Lines still to drop after a heading: -1 up to the blank line.
        int entryLeft = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines.at(i).isEmpty()) {
                entryLeft = 0;
                out += lines.at(i);
                continue;
            }
            const bool periodNext = i + 1 < lines.size() &&
                                    (kinds[i + 1] == Kind::PeriodAlone || kinds[i + 1] == Kind::PeriodWithText);
            // A history heading goes only when a period follows directly; with a blank line
            // between them it is treated as ordinary text.
            if (kinds[i] == Kind::PeriodAlone || (kinds[i] == Kind::HistoryHeading && periodNext)) {
                entryLeft = -1;
                continue;
            }
            // With six ordinary lines below such a heading, the first four are dropped and the
            // last two kept; another such heading starts the count again.
            if (kinds[i] == Kind::PartyAlone) {
                entryLeft = kPartyLines;
                continue;
            }
            // These lines go without using up the counter, so a party's four lines are counted
            // without them.
            if (kinds[i] == Kind::PeriodWithText || kinds[i] == Kind::PartyWithText || kinds[i] == Kind::NoOne)
                continue;
            if (entryLeft != 0) {
                // The value -1 is not counted down, so it lasts until a blank line or a party
                // heading replaces it.
                if (entryLeft > 0)
                    --entryLeft;
                continue;
            }
            out += lines.at(i);
        }
        return out;
    } catch (const std::exception& e) {
        LOG->errorWithCause(QStringLiteral("Cannot read the lines of other parties in a text"), e);
        // After a failure the caller gets its full input back, not a half-filtered list.
        return lines;
    }
}
