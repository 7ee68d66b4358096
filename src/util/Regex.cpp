#include "Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <atomic>
#include <mutex>

namespace {

// Limits per search. The match limit bounds the backtracking work of one
// search call; the depth and heap limits bound its memory. Addresses are
// short, so legitimate searches stay far below them.
std::atomic<quint32> g_matchLimit{2'000'000};
constexpr quint32 kDepthLimit = 20'000;
constexpr quint32 kHeapLimitKiB = 32 * 1024;

// A cached pattern is never dropped while in use (shared ownership); the cache
// is cleared when it grows past this size so that callers who compile many
// one-off patterns cannot make it grow without end.
constexpr int kCacheLimit = 4000;

struct CacheKey {
    QString pattern;
    unsigned flags;
    int syntax;
    bool operator==(const CacheKey& o) const
    {
        return flags == o.flags && syntax == o.syntax && pattern == o.pattern;
    }
};

size_t qHash(const CacheKey& k, size_t seed = 0)
{
    return ::qHash(k.pattern, seed) ^ (k.flags * 31u + unsigned(k.syntax));
}

std::mutex g_cacheMutex;
QHash<CacheKey, std::shared_ptr<const Regex>>& cache()
{
    static auto* c = new QHash<CacheKey, std::shared_ptr<const Regex>>(); // lives for the process
    return *c;
}

struct CalloutData {
    const StopCondition* stop;
};

int onCallout(pcre2_callout_block* /*block*/, void* data)
{
    const auto* d = static_cast<const CalloutData*>(data);
    if (!d || !d->stop)
        return 0;
    try {
        return d->stop->shouldStop() ? PCRE2_ERROR_CALLOUT : 0;
    } catch (...) {
        // A stop condition that fails cannot be trusted to say "go on".
        return PCRE2_ERROR_CALLOUT;
    }
}

/// Index after the leading "(*VERB)" items, which must stay at the very start.
qsizetype leadingVerbsEnd(const QString& p)
{
    qsizetype i = 0;
    while (p.mid(i, 2) == QLatin1String("(*")) {
        qsizetype close = p.indexOf(QLatin1Char(')'), i);
        if (close < 0)
            break;
        i = close + 1;
    }
    return i;
}

QString errorText(int code)
{
    PCRE2_UCHAR buffer[256];
    int n = pcre2_get_error_message(code, buffer, 256);
    if (n < 0)
        return QStringLiteral("error %1").arg(code);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer), n);
}

} // namespace

struct Regex::Compiled {
    pcre2_code* code = nullptr;
    ~Compiled()
    {
        if (code)
            pcre2_code_free(code);
    }
};

QString Regex::translateRuleSyntax(const QString& p)
{
    QString out;
    out.reserve(p.size() + 16);
    const qsizetype n = p.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = p[i];
        if (c == QLatin1Char('\\')) {
            if (i + 1 < n && p[i + 1] == QLatin1Char('Q')) {
                qsizetype end = p.indexOf(QLatin1String("\\E"), i + 2);
                qsizetype stop = end < 0 ? n : end + 2;
                out += p.mid(i, stop - i);
                i = stop;
            } else {
                out += p.mid(i, 2);
                i += 2;
            }
            continue;
        }
        if (c == QLatin1Char('[')) {
            qsizetype j = i + 1;
            if (j < n && p[j] == QLatin1Char('^'))
                ++j;
            if (j < n && p[j] == QLatin1Char(']'))
                ++j; // a "]" right after the opening is a literal
            while (j < n && p[j] != QLatin1Char(']')) {
                if (p[j] == QLatin1Char('\\')) {
                    j += 2;
                    continue;
                }
                if (p[j] == QLatin1Char('[') && j + 1 < n && p[j + 1] == QLatin1Char(':')) {
                    qsizetype posixEnd = p.indexOf(QLatin1String(":]"), j + 2);
                    if (posixEnd >= 0) {
                        j = posixEnd + 2;
                        continue;
                    }
                }
                ++j;
            }
            qsizetype stop = j < n ? j + 1 : n;
            out += p.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char('(') && i + 1 < n && p[i + 1] == QLatin1Char('{')) {
            qsizetype close = p.indexOf(QLatin1Char('}'), i + 2);
            if (close > i + 2) {
                out += QLatin1String("(?<");
                out += p.mid(i + 2, close - i - 2);
                out += QLatin1Char('>');
                i = close + 1;
                continue;
            }
        }
        if (c == QLatin1Char('(') && p.mid(i, 3) == QLatin1String("(?#")) {
            qsizetype close = p.indexOf(QLatin1Char(')'), i);
            qsizetype stop = close < 0 ? n : close + 1;
            out += p.mid(i, stop - i);
            i = stop;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

Regex::Regex(const QString& pattern, unsigned flags, Syntax syntax)
    : m_pattern(pattern), m_flags(flags), m_syntax(syntax), m_code(std::make_unique<Compiled>())
{
    QString source = syntax == Syntax::Rule ? translateRuleSyntax(pattern) : pattern;
    // The callout at the start is where a search asks its stop condition,
    // once per start position it tries.
    const qsizetype at = leadingVerbsEnd(source);
    source.insert(at, QLatin1String("(?C1)"));

    quint32 options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_DUPNAMES;
    if (flags & IgnoreCase)
        options |= PCRE2_CASELESS;
    if (flags & MultiLine)
        options |= PCRE2_MULTILINE;
    if (flags & DotAll)
        options |= PCRE2_DOTALL;

    pcre2_compile_context* ctx = pcre2_compile_context_create(nullptr);
    // Joined texts use "\r\n"; any of CR, LF and CRLF ends a line.
    pcre2_set_newline(ctx, PCRE2_NEWLINE_ANYCRLF);
    pcre2_set_bsr(ctx, PCRE2_BSR_ANYCRLF);
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    m_code->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.utf16()), PCRE2_SIZE(source.size()),
                                 options, &errorCode, &errorOffset, ctx);
    pcre2_compile_context_free(ctx);
    if (!m_code->code) {
        qsizetype offset = qsizetype(errorOffset) - 5; // the callout we put in front
        throw PatternSyntaxException(QStringLiteral("%1 near index %2").arg(errorText(errorCode)).arg(qMax<qsizetype>(0, offset)));
    }

    uint32_t captureCount = 0;
    pcre2_pattern_info(m_code->code, PCRE2_INFO_CAPTURECOUNT, &captureCount);
    m_groupCount = int(captureCount);

    uint32_t nameCount = 0, entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(m_code->code, PCRE2_INFO_NAMECOUNT, &nameCount);
    pcre2_pattern_info(m_code->code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(m_code->code, PCRE2_INFO_NAMETABLE, &table);
    for (uint32_t k = 0; k < nameCount; ++k) {
        PCRE2_SPTR entry = table + k * entrySize;
        int number = int(entry[0]); // 16-bit units: the first holds the number
        const auto* name = reinterpret_cast<const char16_t*>(entry + 1);
        qsizetype len = 0;
        while (len < qsizetype(entrySize) - 1 && name[len] != 0)
            ++len;
        m_names[QString::fromUtf16(name, len)].append(number);
    }
    for (auto it = m_names.begin(); it != m_names.end(); ++it)
        std::sort(it->begin(), it->end());
}

Regex::~Regex() = default;

std::shared_ptr<const Regex> Regex::compile(const QString& pattern, unsigned flags, Syntax syntax)
{
    CacheKey key{pattern, flags, int(syntax)};
    {
        std::lock_guard<std::mutex> lock(g_cacheMutex);
        auto it = cache().constFind(key);
        if (it != cache().constEnd())
            return it.value();
    }
    // Compiled outside the lock; two threads racing on one new pattern just
    // compile it twice and keep the first.
    std::shared_ptr<const Regex> compiled(new Regex(pattern, flags, syntax));
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    auto it = cache().constFind(key);
    if (it != cache().constEnd())
        return it.value();
    if (cache().size() >= kCacheLimit)
        cache().clear();
    cache().insert(key, compiled);
    return compiled;
}

void Regex::setMatchLimit(quint32 limit)
{
    g_matchLimit = limit;
}

quint32 Regex::matchLimit()
{
    return g_matchLimit;
}

RegexMatch Regex::run(const QString& subject, qsizetype from, quint32 options, const StopCondition* stop) const
{
    RegexMatch result;
    result.m_regex = shared_from_this();
    result.m_subject = subject;
    if (from < 0 || from > subject.size())
        return result;

    pcre2_match_context* mctx = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(mctx, g_matchLimit.load());
    pcre2_set_depth_limit(mctx, kDepthLimit);
    pcre2_set_heap_limit(mctx, kHeapLimitKiB);
    CalloutData data{stop};
    if (stop)
        pcre2_set_callout(mctx, onCallout, &data);
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(m_code->code, nullptr);

    // An empty subject from a null QString has no buffer; give the engine one.
    static const char16_t kEmpty[1] = {0};
    PCRE2_SPTR text = subject.isEmpty() ? reinterpret_cast<PCRE2_SPTR>(kEmpty)
                                        : reinterpret_cast<PCRE2_SPTR>(subject.utf16());
    int rc = pcre2_match(m_code->code, text, PCRE2_SIZE(subject.size()), PCRE2_SIZE(from), options, md, mctx);
    if (rc > 0 || rc == 0) {
        // rc == 0 cannot happen with match data sized from the pattern.
        PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
        uint32_t pairs = pcre2_get_ovector_count(md);
        result.m_offsets.assign(size_t(m_groupCount + 1) * 2, -1);
        for (uint32_t g = 0; g < pairs && g <= uint32_t(m_groupCount); ++g) {
            if (ov[2 * g] == PCRE2_UNSET)
                continue;
            result.m_offsets[2 * g] = qsizetype(ov[2 * g]);
            result.m_offsets[2 * g + 1] = qsizetype(ov[2 * g + 1]);
        }
        result.m_matched = true;
    }
    // Every negative code (no match, a limit hit, the stop condition) is "no match".
    pcre2_match_data_free(md);
    pcre2_match_context_free(mctx);
    return result;
}

RegexMatch Regex::search(const QString& subject, qsizetype from, const StopCondition* stop) const
{
    return run(subject, from, 0, stop);
}

RegexMatch Regex::matchWhole(const QString& subject, const StopCondition* stop) const
{
    return run(subject, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED, stop);
}

RegexMatch Regex::matchAt(const QString& subject, qsizetype from, const StopCondition* stop) const
{
    return run(subject, from, PCRE2_ANCHORED, stop);
}

QList<RegexMatch> Regex::searchAll(const QString& subject, const StopCondition* stop) const
{
    QList<RegexMatch> all;
    qsizetype pos = 0;
    bool lastEmpty = false;
    while (pos <= subject.size()) {
        RegexMatch m = lastEmpty ? run(subject, pos, PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED, stop)
                                 : run(subject, pos, 0, stop);
        if (!m.hasMatch()) {
            if (!lastEmpty)
                break;
            // After an empty match, move on by one character (a CRLF or a
            // surrogate pair counts as one).
            lastEmpty = false;
            if (pos >= subject.size())
                break;
            qsizetype step = 1;
            if (subject[pos] == QLatin1Char('\r') && pos + 1 < subject.size() && subject[pos + 1] == QLatin1Char('\n'))
                step = 2;
            else if (subject[pos].isHighSurrogate() && pos + 1 < subject.size() && subject[pos + 1].isLowSurrogate())
                step = 2;
            pos += step;
            continue;
        }
        lastEmpty = m.capturedLength() == 0;
        pos = m.capturedEnd();
        all.append(m);
        if (stop && stop->shouldStop())
            break;
    }
    return all;
}

QString Regex::replaceAll(const QString& subject, const QString& replacement, const StopCondition* stop) const
{
    const QList<RegexMatch> matches = searchAll(subject, stop);
    if (matches.isEmpty())
        return subject;
    QString out;
    qsizetype last = 0;
    for (const RegexMatch& m : matches) {
        out += QStringView(subject).mid(last, m.capturedStart() - last);
        const qsizetype n = replacement.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = replacement[i];
            if (c == QLatin1Char('\\') && i + 1 < n) {
                out += replacement[++i];
            } else if (c == QLatin1Char('$') && i + 1 < n && replacement[i + 1] == QLatin1Char('{')) {
                qsizetype close = replacement.indexOf(QLatin1Char('}'), i + 2);
                if (close < 0) {
                    out += c;
                    continue;
                }
                out += m.captured(replacement.mid(i + 2, close - i - 2));
                i = close;
            } else if (c == QLatin1Char('$') && i + 1 < n && replacement[i + 1].isDigit()) {
                // Take as many digits as still name an existing group.
                qsizetype j = i + 1;
                int group = replacement[j].digitValue();
                ++j;
                while (j < n && replacement[j].isDigit() && group * 10 + replacement[j].digitValue() <= m_groupCount) {
                    group = group * 10 + replacement[j].digitValue();
                    ++j;
                }
                if (group <= m_groupCount)
                    out += m.captured(group);
                i = j - 1;
            } else {
                out += c;
            }
        }
        last = m.capturedEnd();
    }
    out += QStringView(subject).mid(last);
    return out;
}

QStringList Regex::split(const QString& subject, const StopCondition* stop) const
{
    QStringList parts;
    if (subject.isEmpty())
        return QStringList{subject};
    qsizetype last = 0;
    for (const RegexMatch& m : searchAll(subject, stop)) {
        if (m.capturedEnd() == 0)
            continue; // an empty match at the start makes no empty first piece
        parts.append(subject.mid(last, m.capturedStart() - last));
        last = m.capturedEnd();
    }
    parts.append(subject.mid(last));
    while (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

// RegexMatch

int RegexMatch::groupCount() const
{
    return m_regex ? m_regex->groupCount() : 0;
}

int RegexMatch::groupForName(const QString& name) const
{
    if (!m_regex)
        return -1;
    const QList<int> numbers = m_regex->groupNumbers(name);
    if (numbers.isEmpty())
        return -1;
    for (int g : numbers)
        if (hasCaptured(g))
            return g;
    return numbers.first();
}

bool RegexMatch::hasCaptured(int group) const
{
    if (!m_matched || group < 0 || size_t(group) * 2 + 1 >= m_offsets.size())
        return false;
    return m_offsets[size_t(group) * 2] >= 0;
}

bool RegexMatch::hasCaptured(const QString& name) const
{
    const int g = groupForName(name);
    return g >= 0 && hasCaptured(g);
}

bool RegexMatch::isGroupDefined(const QString& name) const
{
    return m_regex && m_regex->isGroupDefined(name);
}

QString RegexMatch::captured(int group) const
{
    if (!hasCaptured(group))
        return QString();
    const qsizetype s = m_offsets[size_t(group) * 2];
    const qsizetype e = m_offsets[size_t(group) * 2 + 1];
    if (e <= s)
        return QString(""); // took part, matched nothing
    return m_subject.mid(s, e - s);
}

QString RegexMatch::captured(const QString& name) const
{
    const int g = groupForName(name);
    return g < 0 ? QString() : captured(g);
}

qsizetype RegexMatch::capturedStart(int group) const
{
    return hasCaptured(group) ? m_offsets[size_t(group) * 2] : -1;
}

qsizetype RegexMatch::capturedEnd(int group) const
{
    return hasCaptured(group) ? m_offsets[size_t(group) * 2 + 1] : -1;
}

qsizetype RegexMatch::capturedStart(const QString& name) const
{
    const int g = groupForName(name);
    return g < 0 ? -1 : capturedStart(g);
}

qsizetype RegexMatch::capturedEnd(const QString& name) const
{
    const int g = groupForName(name);
    return g < 0 ? -1 : capturedEnd(g);
}

qsizetype RegexMatch::capturedLength(int group) const
{
    return hasCaptured(group) ? capturedEnd(group) - capturedStart(group) : 0;
}
