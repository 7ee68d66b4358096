#include "ForeignLineFilter.h"

#include "Deadline.h"
#include "PatternSource.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/Regex.h"

#include <vector>

namespace {

enum class Kind { Other, HistoryHeading, PeriodWithText, PeriodAlone, PartyWithText, PartyAlone };

// Lines a party's heading standing alone takes with it: its name and address.
constexpr int kPartyLines = 4;

Kind kindOf(const QString& line)
{
    static const std::shared_ptr<const Regex> pattern =
        Regex::compileRule(PatternSource::text(QStringLiteral("foreignLine")), Regex::IgnoreCase);
    if (line.isEmpty() || line.size() > 300)
        return Kind::Other;
    const Deadline deadline(2);
    const RegexMatch m = pattern->search(line, 0, &deadline);
    if (!m.hasMatch())
        return Kind::Other;
    if (m.hasCaptured(QStringLiteral("HEAD")))
        return Kind::HistoryHeading;
    const bool alone = JavaString::trim(line.mid(m.capturedEnd())).isEmpty();
    if (m.hasCaptured(QStringLiteral("PARTY")))
        return alone ? Kind::PartyAlone : Kind::PartyWithText;
    return alone ? Kind::PeriodAlone : Kind::PeriodWithText;
}

} // namespace

QStringList ForeignLineFilter::dropForeignLines(const QStringList& lines)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ForeignLineFilter"));
    try {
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
            if (kinds[i] == Kind::PeriodAlone || (kinds[i] == Kind::HistoryHeading && periodNext)) {
                entryLeft = -1;
                continue;
            }
            if (kinds[i] == Kind::PartyAlone) {
                entryLeft = kPartyLines;
                continue;
            }
            if (kinds[i] == Kind::PeriodWithText || kinds[i] == Kind::PartyWithText)
                continue;
            if (entryLeft != 0) {
                if (entryLeft > 0)
                    --entryLeft;
                continue;
            }
            out += lines.at(i);
        }
        return out;
    } catch (const std::exception& e) {
        LOG->errorWithCause(QStringLiteral("Cannot read the lines of other parties in a text"), e);
        return lines;
    }
}
