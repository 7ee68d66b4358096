#include "StreetExtractor.h"

#include "Deadline.h"
#include "RuleMatch.h"
#include "addressparser/model/AddressVO.h"
#include "util/JavaString.h"

namespace {
// A street name: letters first, then letters, blanks, dots, hyphens and
// apostrophes ("Hauptstr.", "Rue de l'Église", "Karl-Marx-Allee").
const QString kStreet = QStringLiteral("\\p{L}[\\p{L}\\p{M}0-9 .'\\-]*?");
// A house number: digits, an optional letter, an optional range or
// fraction ("12", "12a", "12 b", "3-5", "17/1").
const QString kNumber = QStringLiteral("[0-9]{1,5}(?:[ ]?[a-zA-Z](?![\\p{L}]))?(?:[ ]?[-/][ ]?[0-9]{1,5}[a-zA-Z]?)?");

const char* const kRuleTexts[] = {
    // street, then number (German-speaking and most of Europe)
    "^\\s*({STR}{$G_STR})\\s*,?\\s+({STR_NR}{$G_STR_NR})\\s*$",
    // number, then street (English-speaking countries, France)
    "^\\s*({STR_NR}{$G_STR_NR})\\s*,?\\s+({STR}{$G_STR})\\s*$",
    // a street without a number
    "^\\s*({STR}{$G_STR})\\s*$",
    "^\\s*({STR}{$G_STR})\\s*,?\\s+({STR_NR}{$G_STR_NR})\\s*$",
    // street and number with more text around them
    "({STR}{$G_STR})\\s+({STR_NR}{$G_STR_NR})(?![0-9])",
};

QString groupOrNull(const RegexMatch& m, const AddressRule& rule, const QString& name)
{
    if (!rule.hasGroup(name))
        return QString();
    const QString t = JavaString::trim(m.captured(name));
    return t.isEmpty() ? QString() : t;
}
} // namespace

QString StreetExtractor::expandMacros(const QString& ruleText)
{
    QString r = ruleText;
    r.replace(QStringLiteral("{$G_STR_NR}"), kNumber);
    r.replace(QStringLiteral("{$G_STR}"), kStreet);
    return r;
}

const std::vector<RegexGroupName>& StreetExtractor::streetGroups()
{
    static const std::vector<RegexGroupName> groups{RegexGroupName(QStringLiteral("STR"), 2),
                                                    RegexGroupName(QStringLiteral("STR_NR"), 2)};
    return groups;
}

const AddressRuleList& StreetExtractor::streetRules()
{
    static const AddressRuleList rules = [] {
        AddressRuleList r;
        int nr = 0;
        for (const char* text : kRuleTexts) {
            auto pattern = Regex::compileRule(expandMacros(QString::fromLatin1(text)), Regex::IgnoreCase);
            r.push_back(std::make_shared<AddressRule>(QString::number(nr++), QStringLiteral(""), QString(), pattern, false));
        }
        return r;
    }();
    return rules;
}

bool StreetExtractor::extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                              AddressVO& record, const QString& fieldKey)
{
    const QString value = extractAfterLabel(text, identifiers, stopIdentifiers);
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
        if (!best || best->compareTo(*match) > 0)
            best = std::move(match);
    }
    QString street;
    QString number;
    if (best) {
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
    if (fieldKey == QLatin1String("AddressVO_Street1_With_Number")) {
        record.setStreet1(street);
        record.setField(number, QStringLiteral("AddressVO_street1HouseNumber"));
    } else {
        record.setStreet2(street);
        record.setField(number, QStringLiteral("AddressVO_street2HouseNumber"));
    }
    return true;
}
