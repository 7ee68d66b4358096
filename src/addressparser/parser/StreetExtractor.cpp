/*
 * Splits the street value of a form field into street and house number. The value found by its
 * label is searched with five rules under one time budget, and the best ranked match supplies the
 * groups STR and STR_NR for the record's first or second street. The rules are built once, on
 * first use, from pattern texts whose macros are filled in, and later calls share them.
 */
#include "StreetExtractor.h"

#include "Deadline.h"
#include "PatternSource.h"
#include "RuleMatch.h"
#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"

namespace {
// The five rules in the order they are tried; the first and the fourth are
// one text, so a value that both would match keeps the first rule's order.
const char* const kRuleNames[] = {
    "fieldStreetRuleNameNumber", "fieldStreetRuleNumberName", "fieldStreetRuleNameOnly",
    "fieldStreetRuleNameNumber", "fieldStreetRuleInText",
};

// A group that the rule lacks, that took no part or that holds only blanks gives null in each
// case, so the caller need not tell them apart.
QString groupOrNull(const RegexMatch& m, const AddressRule& rule, const QString& name)
{
    if (!rule.hasGroup(name))
        return QString();
    const QString t = JavaString::trim(m.captured(name));
    return t.isEmpty() ? QString() : t;
}
} // namespace

// The order matters if the texts refer to each other: a {$G_STR} inside the house number text is
// still filled in by the second step, but a {$G_STR_NR} inside the street text would stay.
QString StreetExtractor::expandMacros(const QString& ruleText)
{
    QString r = ruleText;
    r.replace(QStringLiteral("{$G_STR_NR}"), PatternSource::text(QStringLiteral("fieldHouseNumber")));
    r.replace(QStringLiteral("{$G_STR}"), PatternSource::text(QStringLiteral("fieldStreetName")));
    return r;
}

const std::vector<RegexGroupName>& StreetExtractor::streetGroups()
{
    // With equal weights a match that fills both groups scores 4 and one that fills a single group
    // 2, so a rule that finds street and number beats one that finds the street alone.
    static const std::vector<RegexGroupName> groups{RegexGroupName(QStringLiteral("STR"), 2),
                                                    RegexGroupName(QStringLiteral("STR_NR"), 2)};
    return groups;
}

const AddressRuleList& StreetExtractor::streetRules()
{
    static const AddressRuleList rules = [] {
        AddressRuleList r;
        int nr = 0;
        for (const char* name : kRuleNames) {
            // Counted before the rule is built, so the numbers keep to the positions in the list,
            // 0 to 4, even when a rule is left out.
            const QString number = QString::number(nr++);
            try {
                auto pattern = Regex::compileRule(expandMacros(PatternSource::text(QString::fromLatin1(name))),
                                                  Regex::IgnoreCase);
                r.push_back(std::make_shared<AddressRule>(number, QStringLiteral(""), QString(), pattern, false));
            } catch (const std::exception& e) {
                // A rule that cannot be built is left out; the others still
                // read the form value.
                static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("StreetExtractor"));
                LOG->errorWithCause(QStringLiteral("Cannot build street rule ") + number, e);
            }
        }
        return r;
    }();
    return rules;
}

bool StreetExtractor::extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                              AddressVO& record, const QString& fieldKey)
{
    const QString value = extractAfterLabel(text, identifiers, stopIdentifiers);
    // Without a value the record is left untouched.
    if (value.isNull())
        return false;
    // One budget for all five searches; the stop condition goes with each
    // search, so calls on several threads do not share it.
    const Deadline deadline(2);
    std::unique_ptr<RuleMatch> best;
    for (const auto& rule : streetRules()) {
        const RegexMatch m = rule->pattern().search(value, 0, &deadline);
        if (!m.hasMatch())
            continue;
        auto match = std::make_unique<RuleMatch>(m, rule, streetGroups());
        // Replaced only by a match that ranks strictly higher, so of two equal matches the earlier
        // rule's stays.
        if (!best || best->compareTo(*match) > 0)
            best = std::move(match);
    }
    QString street;
    QString number;
    if (best) {
        // The order of the named groups in the winning rule becomes the record's schema, but only
        // if it has none yet; a later street field does not change it.
        if (!record.streetSchema().hasSchema()) {
            QStringList order;
            for (const QString& name : best->getRule().groupNames())
                if (!name.isNull())
                    order << name;
            record.setSchema(order);
        }
        street = groupOrNull(best->getMatcher(), best->getRule(), QStringLiteral("STR"));
        number = groupOrNull(best->getMatcher(), best->getRule(), QStringLiteral("STR_NR"));
    }
    // Any other key fills the second street. Without a match both values are null and are still
    // stored.
    if (fieldKey == QLatin1String("AddressVO_Street1_With_Number")) {
        record.setStreet1(street);
        record.setField(number, QStringLiteral("AddressVO_street1HouseNumber"));
    } else {
        record.setStreet2(street);
        record.setField(number, QStringLiteral("AddressVO_street2HouseNumber"));
    }
    // Says that a value was there, not that a rule matched it.
    return true;
}
