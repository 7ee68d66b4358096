#include "AddressRuleRecognizer.h"

#include "CountryEvidence.h"
#include "CountryNameMatcher.h"
#include "PatternSource.h"
#include "RuleFieldCollector.h"
#include "RuleFileReader.h"
#include "RuleListCache.h"
#include "StateTable.h"
#include "StreetRecognizer.h"
#include "TextSegmentJoiner.h"
#include "WorldRuleBook.h"
#include "ZipStateTables.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"

#include <QFileInfo>
#include <atomic>

namespace {

RuleListCache& cache()
{
    static RuleListCache rules;
    return rules;
}

std::atomic<bool> g_worldRulesOn{true};

const QString kStripChars = QStringLiteral(",/#\\-");

/// Removes the five separator characters from both ends, trimming as it goes.
QString strip(const QString& text)
{
    if (text.isNull())
        return text;
    QString t = JavaString::trim(text);
    while (!t.isEmpty() && kStripChars.contains(t.front()))
        t = JavaString::trim(t.mid(1));
    while (!t.isEmpty() && kStripChars.contains(t.back()))
        t = JavaString::trim(t.left(t.size() - 1));
    return t.isEmpty() ? QString() : t;
}

/// A fixed pattern of this step, compiled on first use; null when it does not
/// compile, so that it matches nothing.
std::shared_ptr<const Regex> fixedPattern(const char* pattern)
{
    try {
        return Regex::compile(QString::fromUtf8(pattern), Regex::IgnoreCase);
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool matchesWhole(const std::shared_ptr<const Regex>& pattern, const QString& text)
{
    try {
        return pattern && pattern->matches(text);
    } catch (const std::exception&) {
        return false;
    }
}

bool isUnitWord(const QString& street)
{
    static const auto unitWord =
        fixedPattern("(?:unit|suite|flat|apt\\.?|apartment|office|warehouse|villa|shop|floor|level|block|blk\\.?|"
                     "bldg\\.?|building|haus|geb\u00e4ude|geb\\.|stiege|top|bureau|local|lokal|piso|immeuble|"
                     "b\u00e2timent|b\u00e2t\\.)");
    return matchesWhole(unitWord, street);
}

/// A unit that is the second address line in the American way.
bool isSecondLineUnit(const QString& street)
{
    static const auto secondLine = fixedPattern("(?:suite|ste\\.?|apt\\.?|apartment)");
    return matchesWhole(secondLine, street);
}

/// A word that only says that a house number follows.
bool isNumberWord(const QString& street)
{
    static const auto numberWord = fixedPattern("(?:no|nr|n\u00ba|n\u00b0)\\.?");
    return matchesWhole(numberWord, street);
}

bool isFairHall(const QString& house)
{
    static const auto fairHall = fixedPattern("(?:north|south|east|west|central|main|new|exhibition|expo)[ \\t]+hall");
    return matchesWhole(fairHall, house);
}

} // namespace

QString RuleResultHolder::toString() const
{
    return (street.isNull() ? QStringLiteral("null") : street) + QLatin1Char(' ') +
           (number.isNull() ? QStringLiteral("null") : number);
}

const std::vector<RegexGroupName>& AddressRuleRecognizer::groupDescriptors()
{
    static const std::vector<RegexGroupName> descriptors{
        {QStringLiteral("HOUSE"), 1},  {QStringLiteral("STR"), 2},      {QStringLiteral("STR2"), 1},
        {QStringLiteral("STR3"), 1},   {QStringLiteral("STR_NR"), 2},   {QStringLiteral("ZIP"), 2},
        {QStringLiteral("CITY"), 2},   {QStringLiteral("STATE"), 2},    {QStringLiteral("CTRY"), 2},
        {QStringLiteral("CTRY_ISO"), 2}, {QStringLiteral("PO_ZIP"), 2}, {QStringLiteral("PO_BOX"), 2},
        {QStringLiteral("PO_CITY"), 2},
    };
    return descriptors;
}

const Regex& AddressRuleRecognizer::postBoxPattern()
{
    static const std::shared_ptr<const Regex> pattern =
        Regex::compileRule(QStringLiteral("^") + PatternSource::text(QStringLiteral("postBoxKeyword")), Regex::IgnoreCase);
    return *pattern;
}

AddressRuleList AddressRuleRecognizer::rules()
{
    return cache().rules();
}

void AddressRuleRecognizer::setRulesForTesting(AddressRuleList rules)
{
    // a test's own rules are the only ones it means to try; an empty list
    // goes back to the program's rules
    g_worldRulesOn = rules.empty();
    cache().setRules(std::move(rules));
}

AddressRuleList AddressRuleRecognizer::worldRules()
{
    if (!g_worldRulesOn)
        return {};
    return WorldRuleBook::shipped().all();
}

void AddressRuleRecognizer::loadRules()
{
    cache().loadIfEmpty([] {
        AddressRuleList rules = RuleFileReader::readRuleResource(QStringLiteral("/orv2/addressparser/parser/res/ADR.txt"));
        if (QFileInfo::exists(QStringLiteral("extra.dat"))) {
            const std::optional<AddressRuleList> extra = RuleFileReader::readRuleFile(QStringLiteral("extra.dat"));
            if (extra && !extra->empty()) {
                AddressRuleList merged = *extra;
                merged.insert(merged.end(), rules.begin(), rules.end());
                rules = std::move(merged);
            }
        }
        // These rules are tried on every text, so they are compiled with the
        // file: the first text of another kind then pays only for the
        // world's rules of its countries.
        for (const auto& rule : rules) {
            if (rule)
                rule->patternPtr();
        }
        // So are the world's street rules of no country, which come with
        // every text's world rules: a text that only they can read would
        // otherwise pay for the longest patterns of the book.
        for (const auto& rule : WorldRuleBook::shipped().rulesFor({}))
            rule->patternPtr();
        return rules;
    });
}

AddressRuleRecognizer::AddressRuleRecognizer(std::optional<QStringList> countries,
                                             std::shared_ptr<ProgressMonitor> monitor)
    : ParserStep(std::move(monitor)), ruleCountries(std::move(countries))
{
    loadRules();
}

bool AddressRuleRecognizer::guessStateOn() const
{
    try {
        return getPreferenceStore()->getBoolean(QStringLiteral("parser.guess.state"));
    } catch (const std::exception&) {
        return true; // the setting's default
    }
}

void AddressRuleRecognizer::parse(TextLines& lines)
{
    // The list's copy is filtered in place: its rules are not copied twice.
    AddressRuleList tried = rules();
    std::erase_if(tried, [this](const std::shared_ptr<const AddressRule>& rule) {
        return !rule || (ruleCountries && !ruleCountries->contains(rule->iso()));
    });
    TextSegmentJoiner joiner(lines);
    const QString text = joiner.buildText();
    // The rules made from the address formats of the world come after the
    // hand-written ones, only for the countries the text points at (and the
    // street rules of no country, "G"), and only those the text can fit: a
    // rule left out could not have matched, so the best match stays the same.
    if (g_worldRulesOn) {
        const QStringList evidence = CountryEvidence::collect(lines);
        AddressRuleList world = WorldRuleBook::shipped().rulesFor(evidence, text, this);
        tried.reserve(tried.size() + world.size());
        for (auto& rule : world) {
            if (!ruleCountries || ruleCountries->contains(rule->iso()))
                tried.push_back(std::move(rule));
        }
    }
    const std::shared_ptr<RuleMatch> best = RuleMatchCollector::best(tried, groupDescriptors(), text, this);
    if (best) {
        fillResult(*best);
        joiner.markRange(best->getSpan(), ClassifiedLine::Address);
    }
    addParseInfo(QStringLiteral(""));
}

void AddressRuleRecognizer::keepRouteNumber(const RegexMatch& m)
{
    // "State Highway 9", "County Road 42": the number after such a type
    // word names the road; a number before it is the house number. So too
    // for a type word that is the whole name ("Street 4", "Road 1704",
    // "Calle 50"), as towns that number their streets write them.
    static const auto routeType = Regex::compile(
        QStringLiteral("(?:^|[ \\t])(?:highway|hwy\\.?|route|rte\\.?|interstate|county[ \\t]+(?:road|rd\\.?)|fm|rm)$|"
                       "^(?:street|st\\.?|road|rd\\.?|way|avenue|ave\\.?|lane|calle|carrera|soi|section|jalan|jl\\.)$"),
        Regex::IgnoreCase);
    static const auto routeNumber = Regex::compile(
        QStringLiteral("^[ \\t]+(\\d{1,4}[a-z]?(?:[ \\t]+(?:n|s|e|w|north|south|east|west)\\.?)?)(?![\\p{L}\\d])"),
        Regex::IgnoreCase);
    static const auto numberBefore = Regex::compile(QStringLiteral("(?:^|[^\\p{L}\\d])#?(\\d{1,6}[a-z]?)[ \\t]*,?\\s+$"),
                                                    Regex::IgnoreCase);
    if (street1.street.isNull() || !routeType->find(street1.street))
        return;
    const QString whole = m.captured(0);
    const qsizetype start = m.capturedStart(0);
    const RegexMatch after = routeNumber->search(whole.mid(m.capturedEnd(QStringLiteral("STR")) - start));
    if (!after.hasMatch())
        return;
    street1.street += QLatin1Char(' ') + after.captured(1);
    if (street1.number.isNull() || JavaString::trim(after.captured(1)).startsWith(street1.number)) {
        const RegexMatch before = numberBefore->search(whole.left(m.capturedStart(QStringLiteral("STR")) - start));
        street1.number = before.hasMatch() ? before.captured(1) : QString();
    }
}

void AddressRuleRecognizer::fillResult(RuleMatch& match)
{
    const AddressRule& rule = match.getRule();
    const RegexMatch& m = match.getMatcher();
    auto has = [&](const QString& g) { return rule.hasGroup(g); };
    auto read = [&](const QString& g) {
        const QString t = JavaString::trim(m.captured(g));
        return t.isEmpty() ? QString() : t;
    };
    groupOrder = rule.groupNames();
    if (has(QStringLiteral("STR")))
        street1.street = read(QStringLiteral("STR"));
    if (has(QStringLiteral("STR_NR")))
        street1.number = read(QStringLiteral("STR_NR"));
    if (has(QStringLiteral("STR2")))
        street2.street = read(QStringLiteral("STR2"));
    if (has(QStringLiteral("STR3"))) {
        const QString s3 = read(QStringLiteral("STR3"));
        if (!s3.isNull())
            street2.street = street2.street.isNull() ? s3 : street2.street + QStringLiteral(", ") + s3;
    }
    if (has(QStringLiteral("HOUSE")))
        house = read(QStringLiteral("HOUSE"));
    street1.street = StreetRecognizer::stripLabels(strip(street1.street));
    street1.number = strip(street1.number);
    if (has(QStringLiteral("STR")))
        keepRouteNumber(m);
    street2.street = StreetRecognizer::stripLabels(strip(street2.street));
    street2.number = strip(street2.number);
    // "#06-12": the sign belongs to a unit number and stays
    const bool unitSign = house.startsWith(QLatin1Char('#')) && house.size() > 1 && house.at(1).isDigit();
    house = strip(house);
    if (unitSign && !house.isNull())
        house.prepend(QLatin1Char('#'));
    // "Unit 4" is a part of the building, no street with its number; a hall of
    // a trade fair ("South Hall") is no house of the address
    if (!street1.street.isNull() && !street1.number.isNull() && isUnitWord(street1.street)) {
        // a suite or flat is the second address line in the American way,
        // other units name a part of the building
        const QString unit = street1.street + QLatin1Char(' ') + street1.number;
        if (isSecondLineUnit(street1.street)) {
            if (street2.street.isNull())
                street2.street = unit;
        } else if (house.isNull()) {
            house = unit;
        }
        street1 = RuleResultHolder();
    }
    // "No. 42, 3rd Floor, …": the word only says that a house number follows
    if (!street1.number.isNull() && isNumberWord(street1.street))
        street1.street = QString();
    if (!house.isNull() && isFairHall(house))
        house = QString();
    if (has(QStringLiteral("ZIP")))
        zip = strip(read(QStringLiteral("ZIP")));
    if (has(QStringLiteral("CITY")))
        city = strip(read(QStringLiteral("CITY")));
    if (has(QStringLiteral("CTRY")))
        country = strip(read(QStringLiteral("CTRY")));
    if (has(QStringLiteral("CTRY_ISO"))) {
        const QString code = read(QStringLiteral("CTRY_ISO"));
        if (!code.isNull())
            countryIso = ZipPrefixCountryTable::countryForPrefix(code);
        // a country's own two-letter code closing a row of fields ("…, 04229, DE")
        if (countryIso.isNull() && code.size() == 2 &&
            CountryNameMatcher::displayNameForIso(code, QLocale(QLocale::English)) != code)
            countryIso = JavaString::toUpperCase(code);
    }
    if (has(QStringLiteral("PO_ZIP")))
        poBoxZip = strip(read(QStringLiteral("PO_ZIP")));
    if (has(QStringLiteral("PO_BOX")))
        poBox = strip(read(QStringLiteral("PO_BOX")));
    if (has(QStringLiteral("PO_CITY")))
        poBoxCity = strip(read(QStringLiteral("PO_CITY")));
    const auto namesPostBox = [this](const QString& street) {
        try {
            return postBoxPattern().search(street, 0, this).hasMatch();
        } catch (const std::exception& e) {
            // Without the keyword pattern no street is taken for a post box;
            // the rest of the match still counts.
            static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("AddressRuleRecognizer"));
            LOG->errorWithCause(QStringLiteral("Cannot build the post box keyword pattern"), e);
            return false;
        }
    };
    if (poBox.isNull() && !street1.street.isNull() && !street1.number.isNull() && namesPostBox(street1.street)) {
        poBox = street1.number;
        street1.street = QString();
        street1.number = QString();
    }
    if (has(QStringLiteral("STATE"))) {
        state = strip(read(QStringLiteral("STATE")));
        if (!state.isNull() && guessStateOn())
            state = StateTable::stateOfAddress(state, rule.iso());
    }
    if (rule.iso().compare(QLatin1String("G"), Qt::CaseInsensitive) != 0) {
        if (rule.forceCountry())
            countryIso = rule.iso();
        else
            countryIsoHint = rule.iso();
    }
}
