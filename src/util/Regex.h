#pragma once

#include "KvException.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

/// A pattern failed to compile. The message names the position and the
/// engine's reason; the pattern text itself is not part of it (patterns may
/// hold user data).
KV_DECLARE_EXCEPTION(PatternSyntaxException, IllegalArgumentException, "PatternSyntaxException")

/// Answers whether a running search should give up. It is asked before each
/// start position a search tries; once it answers yes the search reports no
/// match. It belongs to the caller of one search and is passed with that
/// call, never kept in a shared pattern.
class StopCondition {
public:
    virtual ~StopCondition() = default;
    virtual bool shouldStop() const = 0;
    /// True for a condition whose answer changes from outside the search
    /// alone (another thread's flag, the clock). A search asks such a
    /// condition before it starts, and at each start position only once it
    /// has done more than a little work: a search that short ends before it
    /// could notice the change anyway.
    virtual bool changesFromOutside() const { return false; }
};

class Regex;

/// The outcome of one search. Group texts keep three cases apart:
/// a name the pattern does not define (isGroupDefined false), a group that
/// did not take part in the match (captured gives a null QString) and a group
/// that matched the empty text (captured gives "").
class RegexMatch {
public:
    RegexMatch() = default;

    bool hasMatch() const { return m_matched; }
    /// Number of capturing groups of the pattern (group 0 not counted).
    int groupCount() const;

    /// Null when the group did not take part (or there is no match, or the
    /// number is out of range).
    QString captured(int group = 0) const;
    /// For an undefined name: null. Where a name is used by several groups,
    /// the first of them that took part.
    QString captured(const QString& name) const;
    /// -1 when the group did not take part.
    qsizetype capturedStart(int group = 0) const;
    qsizetype capturedEnd(int group = 0) const;
    qsizetype capturedStart(const QString& name) const;
    qsizetype capturedEnd(const QString& name) const;
    qsizetype capturedLength(int group = 0) const;

    bool isGroupDefined(const QString& name) const;
    /// True when the group (by number or name) took part in the match.
    bool hasCaptured(int group) const;
    bool hasCaptured(const QString& name) const;

    const QString& subject() const { return m_subject; }

private:
    friend class Regex;
    int groupForName(const QString& name) const;

    bool m_matched = false;
    std::shared_ptr<const Regex> m_regex;
    QString m_subject;
    std::vector<qsizetype> m_offsets; // start/end pairs per group, -1 when unset
};

/// One compiled pattern over UTF-16 text (offsets are QString indices).
/// Immutable once compiled and safe to share between threads; get it through
/// compile(), which caches by pattern text, syntax and flags so that a pattern
/// is compiled once per process.
///
/// Every search runs under match, depth and heap limits; a search that hits a
/// limit counts as "no match", so no input can keep a search busy for long.
class Regex : public std::enable_shared_from_this<Regex> {
public:
    enum Flag : unsigned {
        NoFlags = 0,
        IgnoreCase = 1,
        MultiLine = 2,
        DotAll = 4,
    };

    enum class Syntax {
        /// Rule syntax: a group opened with "({NAME}" is the group NAME.
        Rule,
        /// The common Perl-like syntax ("(?<NAME>...)" for named groups).
        Perl,
    };

    /// Throws PatternSyntaxException. Result is shared and cached.
    static std::shared_ptr<const Regex> compile(const QString& pattern, unsigned flags = NoFlags,
                                                Syntax syntax = Syntax::Perl);
    static std::shared_ptr<const Regex> compileRule(const QString& pattern, unsigned flags = NoFlags)
    {
        return compile(pattern, flags, Syntax::Rule);
    }

    /// The rewrite of rule syntax into the engine's syntax ("({ZIP}\d{5})" ->
    /// "(?<ZIP>\d{5})"); escapes, character classes and \Q..\E are left alone.
    static QString translateRuleSyntax(const QString& pattern);

    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    /// First match at or after `from`.
    RegexMatch search(const QString& subject, qsizetype from = 0, const StopCondition* stop = nullptr) const;
    /// True when the pattern finds a match anywhere.
    bool find(const QString& subject, const StopCondition* stop = nullptr) const;
    /// The whole text must match.
    RegexMatch matchWhole(const QString& subject, const StopCondition* stop = nullptr) const;
    bool matches(const QString& subject, const StopCondition* stop = nullptr) const;
    /// A match that starts at `from` (anchored there, need not reach the end).
    RegexMatch matchAt(const QString& subject, qsizetype from = 0, const StopCondition* stop = nullptr) const;
    /// Every non-overlapping match, left to right.
    QList<RegexMatch> searchAll(const QString& subject, const StopCondition* stop = nullptr) const;
    /// Replaces every match. In the replacement "$n" and "${NAME}" insert a
    /// group ("" when it did not take part); "\" quotes the next character.
    QString replaceAll(const QString& subject, const QString& replacement,
                       const StopCondition* stop = nullptr) const;
    /// The pieces between matches; trailing empty pieces are dropped.
    QStringList split(const QString& subject, const StopCondition* stop = nullptr) const;

    /// The pattern as written.
    QString pattern() const;
    unsigned flags() const { return m_flags; }
    Syntax syntax() const { return m_syntax; }
    int groupCount() const { return m_groupCount; }
    /// Group numbers by name (several where a name is used more than once).
    QList<int> groupNumbers(const QString& name) const { return m_names.value(name); }
    bool isGroupDefined(const QString& name) const { return m_names.contains(name); }
    QStringList groupNames() const { return m_names.keys(); }

    /// A pattern up to this long (as written) gets machine code once it is
    /// searched often; a longer one only while the machine code of long
    /// patterns stays within a memory budget, or beyond it (up to a larger
    /// one) when it is searched in most rounds (see beginRound).
    static constexpr qsizetype kMachineCodeLength = 4096;

    /// Marks the start of one unit of work (a parse). A long pattern that
    /// the memory budget left to the interpreter gets machine code after all
    /// once it turns out to be searched in most of these rounds.
    static void beginRound();

    /// Whether plain searches of this pattern run as machine code by now;
    /// for tests and benchmarks.
    bool runsAsMachineCode() const;

    /// Limits applied to every search; for tests and tuning.
    static void setMatchLimit(quint32 limit);
    static quint32 matchLimit();
    /// Returns once the patterns searched often so far run as machine code;
    /// for tests and benchmarks that measure the steady state.
    static void waitForMachineCode();

private:
    friend class RegexMatch;
    Regex(const QString& pattern, unsigned flags, Syntax syntax);
    static std::shared_ptr<const Regex> compileShared(const QString& pattern, unsigned flags, Syntax syntax);
    RegexMatch run(const QString& subject, qsizetype from, quint32 options, const StopCondition* stop) const;
    /// One search; true on a match, whose group offsets go to `offsets`
    /// when given. A caller that only asks whether there is a match makes
    /// no result object.
    bool execute(const QString& subject, qsizetype from, quint32 options, const StopCondition* stop,
                 std::vector<qsizetype>* offsets) const;

    unsigned m_flags;
    Syntax m_syntax;
    int m_groupCount = 0;
    QHash<QString, QList<int>> m_names;
    struct Compiled;
    std::unique_ptr<Compiled> m_code;
};
