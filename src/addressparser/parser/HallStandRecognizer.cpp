#include "HallStandRecognizer.h"

#include "RuleFieldCollector.h"
#include "RuleFileReader.h"
#include "TextSegmentJoiner.h"
#include "util/JavaString.h"

#include <mutex>

namespace {

std::mutex& cacheMutex()
{
    static std::mutex m;
    return m;
}

AddressRuleList& cache()
{
    static AddressRuleList rules;
    return rules;
}

/// The trimmed capture ("" when the group took no part), or null when the
/// rule has no such group.
QString read(const RuleMatch& match, const QString& group)
{
    if (!match.getRule().hasGroup(group))
        return QString();
    const QString t = JavaString::trim(match.getMatcher().captured(group));
    return t.isNull() ? QStringLiteral("") : t;
}

} // namespace

const std::vector<RegexGroupName>& HallStandRecognizer::groupDescriptors()
{
    static const std::vector<RegexGroupName> descriptors{
        {QStringLiteral("H_NR"), 1},    {QStringLiteral("S_NR"), 1},    {QStringLiteral("H_NR_P1"), 1},
        {QStringLiteral("H_NR_P2"), 1}, {QStringLiteral("S_NR_P1"), 1}, {QStringLiteral("S_NR_P2"), 1},
    };
    return descriptors;
}

AddressRuleList HallStandRecognizer::rules()
{
    std::lock_guard<std::mutex> lock(cacheMutex());
    return cache();
}

void HallStandRecognizer::setRulesForTesting(AddressRuleList rules)
{
    std::lock_guard<std::mutex> lock(cacheMutex());
    cache() = std::move(rules);
}

void HallStandRecognizer::loadRules()
{
    std::lock_guard<std::mutex> lock(cacheMutex());
    if (cache().empty())
        cache() = RuleFileReader::readRuleResource(QStringLiteral("/orv2/addressparser/parser/res/HALLE_STAND.txt"));
}

HallStandRecognizer::HallStandRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor))
{
    loadRules();
}

bool HallStandRecognizer::readParts(HallStandLocation& location, const RuleMatch& match)
{
    QString hall;
    QString stand;
    if (match.getRule().hasGroup(QStringLiteral("H_NR_P1"))) {
        hall = read(match, QStringLiteral("H_NR_P1"));
        if (match.getRule().hasGroup(QStringLiteral("H_NR_P2"))) {
            const QString p2 = read(match, QStringLiteral("H_NR_P2"));
            hall = hall.isEmpty() ? p2 : hall + QLatin1Char('.') + p2;
        }
    }
    if (match.getRule().hasGroup(QStringLiteral("S_NR_P1"))) {
        stand = read(match, QStringLiteral("S_NR_P1"));
        if (match.getRule().hasGroup(QStringLiteral("S_NR_P2")))
            stand += read(match, QStringLiteral("S_NR_P2"));
    }
    if (hall.isNull() && stand.isNull())
        return false;
    location.hall = hall;
    location.stand = stand;
    location.setValue(true);
    return true;
}

bool HallStandRecognizer::readTwo(HallStandLocation& location, const RegexGroupName& hallGroup,
                                  const RegexGroupName& standGroup, const RuleMatch& match)
{
    const QString hall = read(match, hallGroup.name());
    const QString stand = read(match, standGroup.name());
    if (hall.isNull() && stand.isNull())
        return false;
    location.hall = hall;
    location.stand = stand;
    location.setValue(true);
    return true;
}

bool HallStandRecognizer::readWhole(HallStandLocation& location, const RuleMatch& match)
{
    return readTwo(location, groupDescriptors()[0], groupDescriptors()[1], match);
}

void HallStandRecognizer::parse(TextLines& lines)
{
    const AddressRuleList all = rules();
    for (auto& location : locations) {
        TextSegmentJoiner joiner(lines);
        const QString text = joiner.buildText();
        std::shared_ptr<RuleMatch> best;
        for (const auto& rule : all) {
            if (!rule)
                continue;
            const RegexMatch m = rule->pattern().search(text, 0, this);
            if (!m.hasMatch())
                continue;
            auto match = std::make_shared<RuleMatch>(m, rule, groupDescriptors());
            if (RuleFieldCollector::isBetter(best, match))
                best = match;
        }
        if (!best)
            break;
        if (!readParts(location, *best) && !readWhole(location, *best))
            continue;
        joiner.markRange(best->getSpan(), ClassifiedLine::HallStand);
    }
    addParseInfo(QStringLiteral(""));
}
