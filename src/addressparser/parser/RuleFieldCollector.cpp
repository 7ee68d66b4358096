#include "RuleFieldCollector.h"

#include "LocalityTable.h"
#include "util/KvException.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

std::shared_ptr<RuleMatch> RuleFieldCollector::add(const RegexMatch& matcher, std::shared_ptr<const AddressRule> rule)
{
    auto match = std::make_shared<RuleMatch>(matcher, std::move(rule), m_groupDescriptors);
    m_matches.push_back(match);
    if (isBetter(m_best, match))
        m_best = match;
    return m_best;
}

std::vector<std::shared_ptr<RuleMatch>> RuleFieldCollector::getSortedMatches()
{
    std::stable_sort(m_matches.begin(), m_matches.end(), TypedComparator());
    return m_matches;
}

int TypedComparator::compare(RuleMatch* x, RuleMatch* y)
{
    if (!x || !y)
        throw IllegalArgumentException(QStringLiteral("RuleMatch expected"));
    return x->compareTo(*y);
}

namespace {

bool isHex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

/// Reads the escape at `i` (a backslash) of a pattern: moves `i` past it and
/// tells what it stands for. `code` is the character it names, or -1 for a
/// set of characters; `safe` whether the set surely holds no CR or LF.
struct Escape {
    int code = -1;
    bool safe = false;
};

Escape readEscape(const QString& p, qsizetype& i, bool inClass)
{
    Escape e;
    if (i + 1 >= p.size()) {
        i = p.size();
        return e;
    }
    const QChar c = p.at(i + 1);
    i += 2;
    if (c == QLatin1Char('x')) {
        qsizetype end = i;
        if (i < p.size() && p.at(i) == QLatin1Char('{')) {
            end = p.indexOf(QLatin1Char('}'), i);
            if (end < 0) {
                i = p.size();
                return e;
            }
            bool ok = false;
            e.code = QStringView(p).mid(i + 1, end - i - 1).toInt(&ok, 16);
            i = end + 1;
            if (!ok)
                e.code = -1;
        } else {
            while (end < p.size() && end < i + 2 && isHex(p.at(end)))
                ++end;
            e.code = end > i ? QStringView(p).mid(i, end - i).toInt(nullptr, 16) : 0;
            i = end;
        }
        e.safe = e.code >= 0 && e.code != '\r' && e.code != '\n';
        return e;
    }
    if (c == QLatin1Char('p')) {
        // letters, marks and digits of any script
        static const QStringList kProperties{QStringLiteral("L"),  QStringLiteral("M"),  QStringLiteral("N"),
                                             QStringLiteral("Lu"), QStringLiteral("Ll"), QStringLiteral("Lt"),
                                             QStringLiteral("Lm"), QStringLiteral("Lo"), QStringLiteral("Mn"),
                                             QStringLiteral("Mc"), QStringLiteral("Me"), QStringLiteral("Nd"),
                                             QStringLiteral("Nl"), QStringLiteral("No")};
        const auto known = [](QStringView name) {
            return std::any_of(kProperties.begin(), kProperties.end(), [name](const QString& k) { return k == name; });
        };
        if (i < p.size() && p.at(i) == QLatin1Char('{')) {
            const qsizetype end = p.indexOf(QLatin1Char('}'), i);
            if (end < 0) {
                i = p.size();
                return e;
            }
            e.safe = known(QStringView(p).mid(i + 1, end - i - 1));
            i = end + 1;
        } else if (i < p.size()) {
            e.safe = known(QStringView(p).mid(i, 1));
            ++i;
        }
        return e;
    }
    if (c == QLatin1Char('t')) {
        e.code = '\t';
        e.safe = true;
        return e;
    }
    // digits, word characters, horizontal blanks; outside a class also the
    // assertions, which consume nothing
    static const QString kSafeSets = QStringLiteral("dwh");
    static const QString kAssertions = QStringLiteral("bBAzZGK");
    if (kSafeSets.contains(c) || (!inClass && kAssertions.contains(c))) {
        e.safe = true;
        return e;
    }
    if (c.isLetterOrNumber() || c.unicode() > 0x7f)
        return e; // any other letter or digit may stand for a line break, a back reference or more
    e.code = c.unicode();
    e.safe = e.code != '\r' && e.code != '\n';
    return e;
}

/// Reads the class at `i` (its "["), moves `i` past it; whether it surely
/// matches no CR and no LF.
bool readClass(const QString& p, qsizetype& i)
{
    qsizetype j = i + 1;
    const bool negated = j < p.size() && p.at(j) == QLatin1Char('^');
    if (negated)
        ++j;
    bool cr = false;
    bool lf = false;
    bool allSafe = true;
    int previous = -1;
    bool first = true;
    while (j < p.size() && (first || p.at(j) != QLatin1Char(']'))) {
        first = false;
        int code = -1;
        if (p.at(j) == QLatin1Char('\\')) {
            const QChar k = j + 1 < p.size() ? p.at(j + 1) : QChar();
            if (k == QLatin1Char('r') || k == QLatin1Char('n') || k == QLatin1Char('s') || k == QLatin1Char('v')) {
                cr = cr || k != QLatin1Char('n');
                lf = lf || k != QLatin1Char('r');
                allSafe = false;
                j += 2;
                previous = -1;
                continue;
            }
            const Escape e = readEscape(p, j, true);
            code = e.code;
            if (code == '\r')
                cr = true;
            else if (code == '\n')
                lf = true;
            else if (!e.safe)
                allSafe = false;
        } else if (p.at(j) == QLatin1Char('[') && j + 1 < p.size() && p.at(j + 1) == QLatin1Char(':')) {
            allSafe = false; // a named class
            const qsizetype end = p.indexOf(QLatin1String(":]"), j);
            j = end < 0 ? p.size() : end + 2;
            previous = -1;
            continue;
        } else if (p.at(j) == QLatin1Char('-') && previous >= 0 && j + 1 < p.size() && p.at(j + 1) != QLatin1Char(']')) {
            // a range: only one between two plain characters above CR counts as safe
            const QChar to = p.at(j + 1);
            if (to == QLatin1Char('\\') || previous <= '\r' || to.unicode() <= '\r')
                allSafe = false;
            j += 2;
            previous = -1;
            continue;
        } else {
            code = p.at(j).unicode();
            ++j;
        }
        if (code == '\r' || code == '\n')
            allSafe = false;
        previous = code;
    }
    i = j + 1;
    if (j >= p.size())
        return false;
    return negated ? cr && lf : allSafe && !cr && !lf;
}

/// Where the look whose content starts at `i` ends (just past its closing
/// bracket), or -1 where it holds a capturing group or a comment: a group of
/// a look can be called from outside it, where it consumes.
qsizetype endOfPlainLook(const QString& p, qsizetype i)
{
    int depth = 1;
    while (i < p.size()) {
        const QChar c = p.at(i);
        if (c == QLatin1Char('\\')) {
            readEscape(p, i, false);
        } else if (c == QLatin1Char('[')) {
            readClass(p, i);
        } else if (c == QLatin1Char('(')) {
            const QStringView rest = QStringView(p).mid(i + 1);
            const bool named = rest.startsWith(QLatin1String("?P<")) || rest.startsWith(QLatin1String("?'")) ||
                               (rest.startsWith(QLatin1String("?<")) && !rest.startsWith(QLatin1String("?<=")) &&
                                !rest.startsWith(QLatin1String("?<!")));
            if (named || rest.startsWith(QLatin1String("?#")) ||
                !(rest.startsWith(QLatin1Char('?')) || rest.startsWith(QLatin1Char('*'))))
                return -1;
            ++depth;
            ++i;
        } else if (c == QLatin1Char(')')) {
            ++i;
            if (--depth == 0)
                return i;
        } else {
            ++i;
        }
    }
    return -1;
}

/// The longest line of the text, between line breaks.
qsizetype longestLine(const QString& text)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            run = 0;
        } else if (++run > longest) {
            longest = run;
        }
    }
    return longest;
}

/// Remembers for each rule whether its matches keep to one line, read off its
/// pattern the first time it is asked for.
class OneLineRules {
public:
    bool keepsToOneLine(const std::shared_ptr<const AddressRule>& rule)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = m_rules.find(rule.get());
            if (it != m_rules.end() && it->second.first.lock() == rule)
                return it->second.second;
        }
        const bool oneLine = RuleMatchCollector::keepsToOneLine(rule->pattern().pattern());
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rules[rule.get()] = {rule, oneLine};
        return oneLine;
    }

private:
    std::mutex m_mutex;
    std::unordered_map<const AddressRule*, std::pair<std::weak_ptr<const AddressRule>, bool>> m_rules;
};

OneLineRules& oneLineRules()
{
    static OneLineRules rules;
    return rules;
}

/// The rule's match in the text, or none; a rule that wants a known city
/// counts only with one.
RegexMatch searchRule(const AddressRule& rule, const QString& text, const StopCondition* stop)
{
    RegexMatch m = rule.pattern().search(text, 0, stop);
    if (m.hasMatch() && rule.needsKnownCity() && !LocalityTable::isCityName(m.captured(QStringLiteral("CITY"))))
        return RegexMatch();
    return m;
}

} // namespace

bool RuleMatchCollector::keepsToOneLine(const QString& p)
{
    for (qsizetype i = 0; i < p.size();) {
        const QChar c = p.at(i);
        if (c == QLatin1Char('\\')) {
            if (!readEscape(p, i, false).safe)
                return false;
        } else if (c == QLatin1Char('[')) {
            if (!readClass(p, i))
                return false;
        } else if (c == QLatin1Char('.') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            return false;
        } else if (c == QLatin1Char('(') && i + 1 < p.size() && p.at(i + 1) == QLatin1Char('?')) {
            const QStringView rest = QStringView(p).mid(i + 2);
            // a look consumes nothing: what it tests may stand on other lines
            const qsizetype look = rest.startsWith(QLatin1Char('=')) || rest.startsWith(QLatin1Char('!')) ? 3
                                   : rest.startsWith(QLatin1String("<=")) || rest.startsWith(QLatin1String("<!"))
                                       ? 4
                                       : 0;
            const qsizetype lookEnd = look > 0 ? endOfPlainLook(p, i + look) : -1;
            if (lookEnd > 0) {
                i = lookEnd;
                continue;
            }
            // a back reference by name, a comment (whose text is not read) or
            // options that could let "." or blanks mean more: not plain
            if (rest.startsWith(QLatin1String("P=")) || rest.startsWith(QLatin1Char('#')))
                return false;
            qsizetype k = 0;
            while (k < rest.size() && (rest.at(k).isLetter() || rest.at(k) == QLatin1Char('-')) &&
                   rest.at(k) != QLatin1Char('P'))
                ++k;
            if (k < rest.size() && (rest.at(k) == QLatin1Char(')') || rest.at(k) == QLatin1Char(':')) &&
                (rest.left(k).contains(QLatin1Char('s')) || rest.left(k).contains(QLatin1Char('x'))))
                return false;
            i += 2;
        } else {
            ++i;
        }
    }
    return true;
}

RuleFieldCollector RuleMatchCollector::collect(const AddressRuleList& rules,
                                               const std::vector<RegexGroupName>& groupDescriptors,
                                               const QString& text, const StopCondition* stop)
{
    RuleFieldCollector collector(groupDescriptors);
    for (const auto& rule : rules) {
        if (!rule)
            continue;
        const RegexMatch m = searchRule(*rule, text, stop);
        if (m.hasMatch())
            collector.add(m, rule);
    }
    return collector;
}

std::shared_ptr<RuleMatch> RuleMatchCollector::best(const AddressRuleList& rules,
                                                    const std::vector<RegexGroupName>& groupDescriptors,
                                                    const QString& text, const StopCondition* stop)
{
    // A match scores at most what its rule's groups weigh together. Rules
    // are searched strongest first, and once a match outscores what the
    // remaining rules could reach, their searches are left out: none of them
    // could win. Ties are decided as collect() decides them: the longer
    // match, then the rule earlier in the list.
    struct Candidate {
        int bound;
        size_t index;
    };
    std::vector<Candidate> order;
    order.reserve(rules.size());
    for (size_t i = 0; i < rules.size(); ++i) {
        if (rules[i])
            order.push_back({rules[i]->scoreBound(groupDescriptors), i});
    }
    // Higher bounds first, the list's order among equal ones: the indices
    // are unique, so a plain sort on both keeps that order.
    std::sort(order.begin(), order.end(), [](const Candidate& a, const Candidate& b) {
        return a.bound != b.bound ? a.bound > b.bound : a.index < b.index;
    });
    std::shared_ptr<RuleMatch> best;
    size_t bestIndex = 0;
    qsizetype longest = -1;
    for (const Candidate& c : order) {
        if (best && c.bound < best->getScore())
            break;
        const std::shared_ptr<const AddressRule>& rule = rules[c.index];
        // A rule that can only reach the best score must outdo the best
        // match in length (or, as the earlier rule, equal it). A match that
        // keeps to one line is no longer than the longest line, so where the
        // best match is as long as that already, such a rule is left out.
        if (best && c.bound == best->getScore()) {
            if (longest < 0)
                longest = longestLine(text);
            if ((longest < best->length() || (longest == best->length() && c.index > bestIndex)) &&
                oneLineRules().keepsToOneLine(rule))
                continue;
        }
        const RegexMatch m = searchRule(*rule, text, stop);
        if (!m.hasMatch())
            continue;
        auto match = std::make_shared<RuleMatch>(m, rule, groupDescriptors);
        const int rank = best ? best->compareTo(*match) : 1;
        if (rank == 1 || (rank == 0 && c.index < bestIndex)) {
            best = std::move(match);
            bestIndex = c.index;
        }
    }
    return best;
}
