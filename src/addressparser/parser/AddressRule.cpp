#include "AddressRule.h"

#include <algorithm>

#include <QSet>

#include "RuleFileReader.h"
#include "util/AppLogger.h"

AddressRule::AddressRule(const QString& nr, const QString& iso, const QString& comment,
                         std::shared_ptr<const Regex> pattern, bool forceCountry, bool knownCity)
    : m_nr(nr), m_iso(iso), m_comment(comment), m_pattern(std::move(pattern)), m_forceCountry(forceCountry),
      m_knownCity(knownCity)
{
    if (m_pattern)
        m_groupNames = groupNamesOf(*m_pattern);
}

AddressRule::AddressRule(const QString& nr, const QString& iso, const QString& comment, const QString& patternText,
                         unsigned flags, bool forceCountry, bool knownCity, Regex::Syntax syntax,
                         const QList<std::pair<QString, QString>>& macros, const QString& gate)
    : m_nr(nr), m_iso(iso), m_comment(comment), m_compileLater(true), m_patternText(patternText),
      m_macros(macros), m_flags(flags), m_syntax(syntax), m_gate(gate),
      m_forceCountry(forceCountry), m_knownCity(knownCity)
{
}

bool AddressRule::gateLetsThrough(const Regex& gate, const QString& text, const StopCondition* stop)
{
    // The gate looks for short pieces of the rule, each at most a few
    // hundred steps of the engine at a start position; on a text this long
    // its search stays far below the limits under which a search gives up
    // and reports "no match", so a miss is a real one.
    constexpr qsizetype kGateTextLimit = 4096;
    if (text.size() > kGateTextLimit)
        return true;
    // A search stopped from outside reports no match; so would the rule's.
    return gate.search(text, 0, stop).hasMatch();
}

bool AddressRule::mayMatch(const QString& text, const StopCondition* stop) const
{
    if (m_gate.isEmpty())
        return true;
    std::call_once(m_gateCompiled, [this] {
        try {
            m_gatePattern = Regex::compile(m_gate, m_flags, Regex::Syntax::Perl);
        } catch (const std::exception& e) {
            static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("AddressRule"));
            LOG->errorWithCause(QStringLiteral("The gate of rule ") + toString() +
                                    QStringLiteral(" does not compile; the rule is always tried"),
                                e);
        }
    });
    return !m_gatePattern || gateLetsThrough(*m_gatePattern, text, stop);
}

const std::shared_ptr<const Regex>& AddressRule::patternPtr() const
{
    if (m_compileLater)
        std::call_once(m_compiled, [this] { compileOnce(); });
    return m_pattern;
}

void AddressRule::compileOnce() const
{
    try {
        const QString text =
            m_macros.isEmpty() ? m_patternText : RuleFileReader::expandDefinitions(m_patternText, m_macros);
        m_pattern = Regex::compile(text, m_flags, m_syntax);
    } catch (const std::exception& e) {
        static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("AddressRule"));
        LOG->errorWithCause(QStringLiteral("Rule ") + toString() + QStringLiteral(" does not compile; it matches nothing"),
                            e);
        m_pattern = Regex::compile(QStringLiteral("(?!)"));
    }
    m_groupNames = groupNamesOf(*m_pattern);
    // The pattern keeps its text; the world's long rules need not be held
    // twice. The bound of the score reads the text too, under its lock.
    std::lock_guard<std::mutex> lock(m_boundMutex);
    m_patternText = QString();
    m_macros.clear();
}

namespace {

/// The names of the groups a pattern text opens, in rule syntax ("({ZIP}")
/// or the engine's ("(?<ZIP>", "(?P<ZIP>", "(?'ZIP'"). An opening inside a
/// literal or a class is taken too: the list may say more, never less.
QStringList namesOpenedIn(const QString& text)
{
    QStringList names;
    const auto take = [&](qsizetype from, QChar end) {
        const qsizetype close = text.indexOf(end, from);
        if (close > from)
            names.append(text.mid(from, close - from));
    };
    for (qsizetype i = text.indexOf(QLatin1Char('(')); i >= 0; i = text.indexOf(QLatin1Char('('), i + 1)) {
        const QStringView rest = QStringView(text).mid(i + 1);
        if (rest.startsWith(QLatin1Char('{')))
            take(i + 2, QLatin1Char('}'));
        else if (rest.startsWith(QLatin1String("?<")) && !rest.startsWith(QLatin1String("?<=")) &&
                 !rest.startsWith(QLatin1String("?<!")))
            take(i + 3, QLatin1Char('>'));
        else if (rest.startsWith(QLatin1String("?P<")))
            take(i + 4, QLatin1Char('>'));
        else if (rest.startsWith(QLatin1String("?'")))
            take(i + 3, QLatin1Char('\''));
    }
    return names;
}

/// The references ("{$NAME}") that stand in a text.
void addReferences(const QString& text, QSet<QString>& references)
{
    for (qsizetype at = text.indexOf(QLatin1String("{$")); at >= 0; at = text.indexOf(QLatin1String("{$"), at + 1)) {
        const qsizetype close = text.indexOf(QLatin1Char('}'), at + 2);
        if (close < 0)
            return;
        references.insert(text.mid(at, close - at + 1));
    }
}

/// The text and the values of the macros it uses. The macros are replaced
/// in their order, so a macro is used when the text or a macro used before
/// it names it.
QStringList macroTextsUsedBy(const QString& text, const QList<std::pair<QString, QString>>& macros)
{
    QStringList texts{text};
    const bool plainReferences = std::all_of(macros.cbegin(), macros.cend(), [](const auto& macro) {
        const QString& reference = macro.first;
        return reference.startsWith(QLatin1String("{$")) && reference.indexOf(QLatin1Char('}')) == reference.size() - 1;
    });
    if (!plainReferences) {
        for (const auto& [reference, value] : macros) {
            if (std::any_of(texts.cbegin(), texts.cend(), [&reference](const QString& t) { return t.contains(reference); }))
                texts.append(value);
        }
        return texts;
    }
    // Every reference of the plain form stands in a text exactly where a
    // "{$" opens one: the references found are looked up, not searched for.
    QSet<QString> found;
    addReferences(text, found);
    for (const auto& [reference, value] : macros) {
        if (!found.contains(reference))
            continue;
        texts.append(value);
        addReferences(value, found);
    }
    return texts;
}

} // namespace

int AddressRule::scoreBound(const std::vector<RegexGroupName>& groups) const
{
    std::lock_guard<std::mutex> lock(m_boundMutex);
    if (m_boundFor != &groups) {
        // A rule compiled on first use is read off its text, so that a rule
        // whose search is left out is not compiled for its bound either.
        QStringList opened;
        if (!m_patternText.isNull()) {
            // The groups of the macros the text uses count as its own: the
            // macros are replaced in their order, so a macro is used when the
            // text or a macro used before it names it.
            for (const QString& t : macroTextsUsedBy(m_patternText, m_macros))
                opened += namesOpenedIn(t);
        }
        int bound = 0;
        for (const RegexGroupName& g : groups) {
            const bool defined = m_patternText.isNull() ? m_pattern && m_pattern->isGroupDefined(g.name())
                                                        : opened.contains(g.name());
            if (g.weight() > 0 && defined)
                bound += g.weight();
        }
        m_bound = bound;
        m_boundFor = &groups;
    }
    return m_bound;
}

QString AddressRule::toString() const
{
    return QStringLiteral("(") + (m_nr.isNull() ? QStringLiteral("null") : m_nr) + QStringLiteral(") [") + m_iso +
           QStringLiteral("] ") + m_comment;
}

QStringList AddressRule::groupNamesOf(const Regex& pattern)
{
    QStringList names;
    for (int i = 0; i <= pattern.groupCount(); ++i)
        names.append(QString());
    for (const QString& name : pattern.groupNames()) {
        for (int number : pattern.groupNumbers(name)) {
            if (number > 0 && number < names.size())
                names[number] = name;
        }
    }
    return names;
}
