/*
 * Drops the career history from a pasted text in two passes: each line is first sorted into a
 * kind, then a walk over the lines decides what stays. Any exception on the way, such as a pattern
 * that does not compile, returns the input lines unchanged.
 */
#include "HistoryLineFilter.h"

#include "Deadline.h"
#include "PatternSource.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/Regex.h"

#include <vector>

namespace {

enum class Kind { Other, Heading, PeriodWithText, PeriodAlone };

Kind kindOf(const QString& line)
{
    static const std::shared_ptr<const Regex> pattern =
        Regex::compileRule(PatternSource::text(QStringLiteral("historyEntry")), Regex::IgnoreCase);
    if (line.isEmpty() || line.size() > 300)
        return Kind::Other;
    const Deadline deadline(2);
    const RegexMatch m = pattern->search(line, 0, &deadline);
    if (!m.hasMatch())
        return Kind::Other;
    if (m.hasCaptured(QStringLiteral("HEAD")))
        return Kind::Heading;
    // What follows the match decides: "2019–2023" is a period alone, "2019–2023 Controllerin" a
    // period with text.
    return JavaString::trim(line.mid(m.capturedEnd())).isEmpty() ? Kind::PeriodAlone : Kind::PeriodWithText;
}

} // namespace

QStringList HistoryLineFilter::dropHistory(const QStringList& lines)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("HistoryLineFilter"));
    try {
        std::vector<Kind> kinds;
        kinds.reserve(lines.size());
        // All kinds are needed before the walk, because a heading is judged by the line after it.
        for (const QString& line : lines)
            kinds.push_back(kindOf(line));
        QStringList out;
        out.reserve(lines.size());
        bool inEntry = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Only a truly empty string ends an entry, so lines of blanks must be trimmed
            // beforehand.
            if (lines.at(i).isEmpty()) {
                inEntry = false;
                out += lines.at(i);
                continue;
            }
            const bool periodNext = i + 1 < lines.size() &&
                                    (kinds[i + 1] == Kind::PeriodAlone || kinds[i + 1] == Kind::PeriodWithText);
            // A heading with an empty line right after it does not start an entry, since an empty
            // line is of kind Other.
            if (kinds[i] == Kind::PeriodAlone || (kinds[i] == Kind::Heading && periodNext))
                inEntry = true;
            // A period with text drops just its own line and opens no entry. From "Anna Berg",
            // "2019–2023", "Muster AG", "", "Berlin" the walk keeps "Anna Berg", "" and "Berlin".
            if (inEntry || kinds[i] == Kind::PeriodWithText)
                continue;
            out += lines.at(i);
        }
        return out;
    } catch (const std::exception& e) {
        LOG->errorWithCause(QStringLiteral("Cannot read the history lines of a text"), e);
        return lines;
    }
}
