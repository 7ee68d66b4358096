/*
 * Searches the joined text of the input lines for up to two hall and stand places and marks the
 * lines each was read from. All instances share one rule list, loaded through the constructor. For
 * each place, parse() takes the best rule match and reads it first by its part groups, then by its
 * whole-number groups. Both readers end in place(), which alone decides whether a location counts
 * as found.
 */
#include "HallStandRecognizer.h"

#include "RuleFieldCollector.h"
#include "RuleFileReader.h"
#include "RuleListCache.h"
#include "TextSegmentJoiner.h"
#include "util/JavaString.h"

namespace {

RuleListCache& cache()
{
    static RuleListCache rules;
    return rules;
}

/// The trimmed capture ("" when the group took no part), or null when the
/// rule has no such group.
QString read(const RuleMatch& match, const QString& group)
{
    if (!match.getRule().hasGroup(group))
        return QString();
    // A group that took no part is captured as a null string. It becomes "" here, so that null
    // keeps one meaning for the callers: the rule does not define the group.
    const QString t = JavaString::trim(match.getMatcher().captured(group));
    return t.isNull() ? QStringLiteral("") : t;
}

/// Takes the hall and stand read from a match; a match that gave neither
/// leaves the location unfound.
bool place(HallStandLocation& location, const QString& hall, const QString& stand)
{
    // The test is for null and not for empty: one side is enough, and a null hall or stand stays
    // null in the location.
    if (hall.isNull() && stand.isNull())
        return false;
    location.hall = hall;
    location.stand = stand;
    location.setValue(true);
    return true;
}

} // namespace

const std::vector<RegexGroupName>& HallStandRecognizer::groupDescriptors()
{
    // The order matters: readWhole() picks H_NR and S_NR by the indexes 0 and 1, so new groups
    // belong at the end.
    static const std::vector<RegexGroupName> descriptors{
        {QStringLiteral("H_NR"), 1},    {QStringLiteral("S_NR"), 1},    {QStringLiteral("H_NR_P1"), 1},
        {QStringLiteral("H_NR_P2"), 1}, {QStringLiteral("S_NR_P1"), 1}, {QStringLiteral("S_NR_P2"), 1},
    };
    return descriptors;
}

AddressRuleList HallStandRecognizer::rules()
{
    return cache().rules();
}

void HallStandRecognizer::setRulesForTesting(AddressRuleList rules)
{
    cache().setRules(std::move(rules));
}

void HallStandRecognizer::loadRules()
{
    cache().loadIfEmpty(
        [] { return RuleFileReader::readRuleResource(QStringLiteral("/orv2/addressparser/parser/res/HALLE_STAND.txt")); });
}

HallStandRecognizer::HallStandRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor))
{
    loadRules();
}

bool HallStandRecognizer::readParts(HallStandLocation& location, const RuleMatch& match)
{
    QString hall;
    QString stand;
    // The second part counts only when the rule also defines the first. Hall parts "3" and "1"
    // give "3.1", stand parts "B" and "12" give "B12". A rule without either first part leaves
    // both strings null, so place() returns false and the caller can try the whole groups.
    if (match.getRule().hasGroup(QStringLiteral("H_NR_P1"))) {
        hall = read(match, QStringLiteral("H_NR_P1"));
        if (match.getRule().hasGroup(QStringLiteral("H_NR_P2"))) {
            const QString p2 = read(match, QStringLiteral("H_NR_P2"));
            // An empty first part is left out together with its dot, so "" and "4" give "4", not
            // ".4".
            hall = hall.isEmpty() ? p2 : hall + QLatin1Char('.') + p2;
        }
    }
    if (match.getRule().hasGroup(QStringLiteral("S_NR_P1"))) {
        stand = read(match, QStringLiteral("S_NR_P1"));
        if (match.getRule().hasGroup(QStringLiteral("S_NR_P2")))
            stand += read(match, QStringLiteral("S_NR_P2"));
    }
    return place(location, hall, stand);
}

bool HallStandRecognizer::readTwo(HallStandLocation& location, const RegexGroupName& hallGroup,
                                  const RegexGroupName& standGroup, const RuleMatch& match)
{
    return place(location, read(match, hallGroup.name()), read(match, standGroup.name()));
}

bool HallStandRecognizer::readWhole(HallStandLocation& location, const RuleMatch& match)
{
    return readTwo(location, groupDescriptors()[0], groupDescriptors()[1], match);
}

void HallStandRecognizer::parse(TextLines& lines)
{
    const AddressRuleList all = rules();
    for (auto& location : locations) {
        // Built anew for each place, since markRange() has changed the classification of lines in
        // between.
        TextSegmentJoiner joiner(lines);
        const QString text = joiner.buildText();
        const std::shared_ptr<RuleMatch> best = RuleMatchCollector::collect(all, groupDescriptors(), text, this).getBest();
        // Without a match nothing was marked, so a search for the second place would only meet the
        // same text again.
        if (!best)
            break;
        if (!readParts(location, *best) && !readWhole(location, *best))
            continue;
        joiner.markRange(best->getSpan(), ClassifiedLine::HallStand);
    }
    addParseInfo(QStringLiteral(""));
}
