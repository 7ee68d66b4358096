#include "Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <array>
#include <atomic>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>
#include <mutex>

namespace {

// Limits per search. The match limit bounds the backtracking work of one
// search call; the depth and heap limits bound its memory. Addresses are
// short, so legitimate searches stay far below them.
std::atomic<quint32> g_matchLimit{2'000'000};

// Turns patterns into machine code on a thread of its own, so that no search
// waits for it: a big pattern takes tens of milliseconds to translate, more
// than a whole parse. Searches use the interpreter until the code is there.
// The thread lives until the process ends.
class MachineCodeCompiler {
public:
    static MachineCodeCompiler& instance()
    {
        static auto* compiler = new MachineCodeCompiler();
        return *compiler;
    }

    void post(std::function<void()> task)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back(std::move(task));
        if (!m_started) {
            m_started = true;
            std::thread([this] { work(); }).detach();
        }
        m_wake.notify_all();
    }

    void waitUntilIdle()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return m_tasks.empty() && !m_busy; });
    }

private:
    void work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_tasks.empty(); });
            std::function<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            m_busy = true;
            lock.unlock();
            try {
                task();
            } catch (...) {
                // Without machine code the interpreter serves the pattern.
            }
            task = nullptr;
            // Making machine code needs several megabytes for a long pattern
            // for a moment; give them back rather than keep them with this
            // thread for the rest of the process.
#ifdef __GLIBC__
            malloc_trim(0);
#endif
            lock.lock();
            m_busy = false;
            m_wake.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_started = false;
    bool m_busy = false;
};
constexpr quint32 kDepthLimit = 20'000;
// A search of a text up to this long, with a stop condition that only
// changes from outside, is first tried without asking it at each start
// position, on this much of the match limit; address blocks are a few
// hundred characters, and such a try takes microseconds.
constexpr qsizetype kQuickSubjectLength = 1024;
constexpr quint32 kQuickMatchLimit = 20'000;
constexpr quint32 kHeapLimitKiB = 32 * 1024;

// A cached pattern is never dropped while in use (shared ownership); the cache
// is cleared when it grows past this size so that callers who compile many
// one-off patterns cannot make it grow without end.
constexpr int kCacheLimit = 4000;

// Patterns longer than this (the world's address rules, tens of thousands
// of characters each) keep their text as UTF-8 and are cached by a digest,
// so that neither the pattern nor the cache holds it as UTF-16.
constexpr qsizetype kLongText = 4096;

struct CacheKey {
    QString pattern;   // a short pattern's text
    QByteArray digest; // a long pattern's digest
    unsigned flags;
    int syntax;
    bool operator==(const CacheKey& o) const
    {
        return flags == o.flags && syntax == o.syntax && digest == o.digest && pattern == o.pattern;
    }
};

CacheKey cacheKey(const QString& pattern, unsigned flags, Regex::Syntax syntax)
{
    if (pattern.size() <= kLongText)
        return CacheKey{pattern, QByteArray(), flags, int(syntax)};
    // Two hashes under different seeds and the length: a cryptographic
    // digest would cost more than translating the pattern, and the cache
    // only meets the program's own patterns.
    QByteArray digest(3 * sizeof(quint64), Qt::Uninitialized);
    const quint64 parts[3] = {quint64(::qHash(pattern, 0x5ca1ab1eu)), quint64(::qHash(pattern, 0xdecade5u)),
                              quint64(pattern.size())};
    std::memcpy(digest.data(), parts, sizeof(parts));
    return CacheKey{QString(), digest, flags, int(syntax)};
}

size_t qHash(const CacheKey& k, size_t seed = 0)
{
    return ::qHash(k.pattern, seed) ^ ::qHash(k.digest, seed) ^ (k.flags * 31u + unsigned(k.syntax));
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

/// Per-thread match context, match data and machine-code stack, reused from
/// search to search so that a search allocates nothing of the engine's. A
/// search started from inside another one on the same thread (a stop
/// condition that searches) gets its own, runs on the interpreter and leaves
/// the outer search's state alone.
class SearchState {
public:
    class Lease {
    public:
        explicit Lease(int groups)
        {
            SearchState* state = local();
            m_nested = !state || state->m_busy;
            if (m_nested) {
                m_ctx = makeContext(nullptr);
                m_data = pcre2_match_data_create(uint32_t(groups), nullptr);
            } else {
                SearchState& s = *state;
                s.m_busy = true;
                m_state = &s;
                m_ctx = s.m_ctx;
                if (s.m_data && pcre2_get_ovector_count(s.m_data) < uint32_t(groups)) {
                    pcre2_match_data_free(s.m_data);
                    s.m_data = nullptr;
                }
                if (!s.m_data)
                    s.m_data = pcre2_match_data_create(uint32_t(qMax(groups, kKeptGroups)), nullptr);
                m_data = s.m_data;
            }
        }
        ~Lease()
        {
            if (m_state) {
                m_state->m_busy = false;
                if (m_discard) {
                    pcre2_match_data_free(m_state->m_data);
                    m_state->m_data = nullptr;
                }
            } else {
                pcre2_match_data_free(m_data);
                pcre2_match_context_free(m_ctx);
            }
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        pcre2_match_context* context() const { return m_ctx; }
        pcre2_match_data* data() const { return m_data; }
        bool nested() const { return m_nested; }
        void discardData() { m_discard = true; }

    private:
        SearchState* m_state = nullptr;
        pcre2_match_context* m_ctx = nullptr;
        pcre2_match_data* m_data = nullptr;
        bool m_nested = false;
        bool m_discard = false;
    };

    ~SearchState()
    {
        pcre2_match_data_free(m_data);
        pcre2_match_context_free(m_ctx);
        pcre2_jit_stack_free(m_stack);
    }

private:
    // Match data is kept with room for this many groups at least, so that
    // most patterns share one block.
    static constexpr int kKeptGroups = 32;

    SearchState()
    {
        // The machine code's stack grows on demand up to a size far beyond
        // what address texts need; a search that still runs out is handed to
        // the interpreter.
        m_stack = pcre2_jit_stack_create(32 * 1024, 4 * 1024 * 1024, nullptr);
        m_ctx = makeContext(m_stack);
    }

    /// The thread's state; null once the thread's own objects are being torn
    /// down (a search from a late destructor then uses a fresh state).
    static SearchState* local()
    {
        struct Holder {
            SearchState* state = nullptr;
            bool gone = false;
            ~Holder()
            {
                delete state;
                state = nullptr;
                gone = true;
            }
        };
        thread_local Holder holder;
        if (!holder.state && !holder.gone)
            holder.state = new SearchState();
        return holder.state;
    }

    static pcre2_match_context* makeContext(pcre2_jit_stack* stack)
    {
        pcre2_match_context* ctx = pcre2_match_context_create(nullptr);
        pcre2_set_depth_limit(ctx, kDepthLimit);
        pcre2_set_heap_limit(ctx, kHeapLimitKiB);
        if (stack)
            pcre2_jit_stack_assign(ctx, nullptr, stack);
        return ctx;
    }

    pcre2_jit_stack* m_stack = nullptr;
    pcre2_match_context* m_ctx = nullptr;
    pcre2_match_data* m_data = nullptr;
    bool m_busy = false;
};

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

// Aligned to a cache line, with what every search reads first: a search
// then loads one line of it before the engine runs.
struct alignas(64) Regex::Compiled {
    // The pattern as written, then the same pattern compiled anchored at the
    // start, and anchored at both ends. The machine-code matcher does not take
    // the anchoring options at search time, so anchored searches get their
    // own compiled forms, made on first use.
    enum Variant { Plain, Start, Whole, VariantCount };

    // The interpreter's form; dropped once the machine-code copy serves and
    // no search runs on it any more (the copy carries the same byte code
    // for searches that need the interpreter).
    std::atomic<pcre2_code*> code[VariantCount] = {};
    bool usable[VariantCount] = {}; // the form could be compiled
    // A copy of code[v] with machine code, published once made; the copy
    // keeps searches that are running on code[v] meanwhile undisturbed.
    std::atomic<pcre2_code*> jitCode[VariantCount] = {};

    // Turning a pattern into machine code costs far more than one search, and
    // many patterns are searched only a few times per process; a pattern gets
    // machine code once it has been searched this often.
    static constexpr int kJitAfterSearches = 16;
    // Machine code of the world's long address rules runs to half a megabyte
    // a pattern; once long patterns hold this much in all, further long ones
    // stay with the interpreter, so a run over many countries keeps a bounded
    // size. Short patterns always get theirs.
    static constexpr size_t kJitBudgetBytes = 4u << 20;
    // A long pattern left to the interpreter by the budget that is searched
    // in this many of a run of twice as many rounds (parses) is one the
    // program needs nearly always (the hand-written address rules are),
    // not the rule of a country met now and then: it gets machine code
    // beyond the budget, up to the larger one below. What that costs is
    // mostly paid back by dropping the interpreter's copy of every pattern
    // that has machine code.
    static constexpr quint32 kHotRounds = 32;
    static constexpr size_t kHotBudgetBytes = 8u << 20;
    static constexpr qsizetype kLongPattern = kMachineCodeLength;
    static std::atomic<size_t>& jitBytes()
    {
        static std::atomic<size_t> bytes{0};
        return bytes;
    }

    // The pattern as written: short ones as they are, long ones as UTF-8
    // (exact: a pattern compiles only where it is valid UTF-16).
    QString shortText;
    QByteArray longText;
    Syntax syntax = Syntax::Perl;

    void keepText(const QString& pattern)
    {
        if (pattern.size() <= kLongText) {
            shortText = pattern;
            return;
        }
        longText = pattern.toUtf8();
        longText.squeeze(); // the conversion leaves room for three bytes a character
    }
    QString text() const { return longText.isNull() ? shortText : QString::fromUtf8(longText); }
    qsizetype textSize() const { return longText.isNull() ? shortText.size() : longText.size(); }
    quint32 options = 0;
    std::once_flag made[VariantCount];
    std::atomic<int> searches[VariantCount] = {};
    enum JitState { NoJit, JitQueued, JitDeniedByBudget, JitSettled };
    std::atomic<int> jitState[VariantCount] = {};
    // Rounds (see Regex::beginRound) in which the form was searched on the
    // interpreter: the latest, and how many since the round that opened
    // the current run of rounds. Races between threads only blur the count.
    std::atomic<quint32> lastRound[VariantCount] = {};
    std::atomic<quint32> runStart[VariantCount] = {};
    std::atomic<quint32> roundsInRun[VariantCount] = {};
    // Searches running on code[v] right now.
    std::atomic<int> interpreting[VariantCount] = {};

    ~Compiled()
    {
        for (auto& c : code)
            if (pcre2_code* p = c.load())
                pcre2_code_free(p);
        for (auto& c : jitCode)
            if (pcre2_code* p = c.load())
                pcre2_code_free(p);
    }

    /// A compiled form lent to one search. One on the interpreter's form
    /// counts as a user of it until the search is over, so that the form is
    /// not dropped under the search.
    class Use {
    public:
        Use() = default;
        Use(Compiled* owner, Variant v, pcre2_code* code, bool jit)
            : m_owner(jit ? nullptr : owner), m_variant(v), m_code(code), m_jit(jit)
        {
        }
        ~Use() { release(); }
        Use(Use&& o) noexcept : m_owner(o.m_owner), m_variant(o.m_variant), m_code(o.m_code), m_jit(o.m_jit)
        {
            o.m_owner = nullptr;
        }
        Use& operator=(Use&& o) noexcept
        {
            if (this != &o) {
                release();
                m_owner = o.m_owner;
                m_variant = o.m_variant;
                m_code = o.m_code;
                m_jit = o.m_jit;
                o.m_owner = nullptr;
            }
            return *this;
        }
        pcre2_code* code() const { return m_code; }
        bool jit() const { return m_jit; }

    private:
        void release()
        {
            if (!m_owner)
                return;
            m_owner->interpreting[m_variant].fetch_sub(1);
            m_owner->dropInterpreterForm(m_variant);
            m_owner = nullptr;
        }
        Compiled* m_owner = nullptr;
        Variant m_variant = Plain;
        pcre2_code* m_code = nullptr;
        bool m_jit = false;
    };

    /// Frees the interpreter's form of a variant once its machine-code copy
    /// is published and no search uses the form. A search announces itself
    /// (interpreting) before it looks for the copy, and the copy is
    /// published before anyone checks for users: so either the search sees
    /// the copy, or the check sees the search.
    void dropInterpreterForm(Variant v)
    {
        if (!code[v].load() || !jitCode[v].load() || interpreting[v].load() != 0)
            return;
        if (pcre2_code* c = code[v].exchange(nullptr))
            pcre2_code_free(c);
    }

    /// The engine's text of the pattern: rule syntax translated, and the
    /// callout at the start where a search asks its stop condition, once
    /// per start position it tries. Made again for each compiled form rather
    /// than kept: the world's long rules would otherwise hold their text
    /// twice for the whole process.
    static QString engineText(const QString& pattern, Syntax syntax)
    {
        QString source = syntax == Syntax::Rule ? Regex::translateRuleSyntax(pattern) : pattern;
        source.insert(leadingVerbsEnd(source), QLatin1String("(?C1)"));
        return source;
    }

    pcre2_code* make(quint32 extra, int* errorCode, PCRE2_SIZE* errorOffset) const
    {
        const QString source = engineText(text(), syntax);
        pcre2_compile_context* ctx = pcre2_compile_context_create(nullptr);
        // Joined texts use "\r\n"; any of CR, LF and CRLF ends a line.
        pcre2_set_newline(ctx, PCRE2_NEWLINE_ANYCRLF);
        pcre2_set_bsr(ctx, PCRE2_BSR_ANYCRLF);
        pcre2_code* c = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.utf16()), PCRE2_SIZE(source.size()),
                                      options | extra, errorCode, errorOffset, ctx);
        pcre2_compile_context_free(ctx);
        return c;
    }

    /// The compiled form for a variant, with no code when it could not be
    /// made (then the plain form with the anchoring options at search time
    /// serves).
    Use variant(Variant v, const Regex& owner)
    {
        if (v != Plain) {
            std::call_once(made[v], [this, v] {
                int errorCode = 0;
                PCRE2_SIZE errorOffset = 0;
                pcre2_code* c = make(v == Start ? PCRE2_ANCHORED : PCRE2_ANCHORED | PCRE2_ENDANCHORED, &errorCode,
                                     &errorOffset);
                usable[v] = c != nullptr;
                code[v].store(c);
            });
        }
        if (!usable[v])
            return Use();
        // A search on the machine-code copy leaves the interpreter's form
        // alone and need not announce itself.
        if (pcre2_code* jit = jitCode[v].load()) {
            dropInterpreterForm(v);
            return Use(this, v, jit, true);
        }
        interpreting[v].fetch_add(1);
        if (pcre2_code* jit = jitCode[v].load()) {
            interpreting[v].fetch_sub(1);
            dropInterpreterForm(v);
            return Use(this, v, jit, true);
        }
        Use use(this, v, code[v].load(), false);
        const bool hot = countRound(v);
        const bool often = searches[v].fetch_add(1, std::memory_order_relaxed) + 1 >= kJitAfterSearches;
        if ((often && queueFrom(v, NoJit)) || (hot && queueFrom(v, JitDeniedByBudget))) {
            // `keep` holds this pattern alive until its machine code is made.
            std::shared_ptr<const void> keep = owner.shared_from_this();
            MachineCodeCompiler::instance().post([this, v, keep, hot] { makeMachineCode(v, hot); });
        }
        return use;
    }

    bool queueFrom(Variant v, int state)
    {
        return jitState[v].compare_exchange_strong(state, JitQueued);
    }

    /// Notes the current round for a search on the interpreter; true when
    /// this starts a round in which the form counts as hot.
    bool countRound(Variant v)
    {
        const quint32 round = currentRound().load(std::memory_order_relaxed);
        if (round == 0 || lastRound[v].exchange(round, std::memory_order_relaxed) == round)
            return false;
        const quint32 start = runStart[v].load(std::memory_order_relaxed);
        if (start == 0 || round - start >= 2 * kHotRounds) {
            runStart[v].store(round, std::memory_order_relaxed);
            roundsInRun[v].store(1, std::memory_order_relaxed);
            return false;
        }
        return roundsInRun[v].fetch_add(1, std::memory_order_relaxed) + 1 >= kHotRounds;
    }

    static std::atomic<quint32>& currentRound()
    {
        static std::atomic<quint32> round{0};
        return round;
    }

    /// On the machine-code thread. The interpreter's form cannot be dropped
    /// meanwhile: that waits for the copy made here.
    void makeMachineCode(Variant v, bool hot)
    {
        const bool longPattern = textSize() > kLongPattern;
        if (longPattern && jitBytes().load(std::memory_order_relaxed) >= (hot ? kHotBudgetBytes : kJitBudgetBytes)) {
            // Without machine code the interpreter keeps serving this
            // pattern; one refused by the first budget is asked again should
            // it turn out to be hot.
            jitState[v].store(hot ? JitSettled : JitDeniedByBudget);
            return;
        }
        jitState[v].store(JitSettled);
        pcre2_code* copy = pcre2_code_copy(code[v].load());
        if (copy && pcre2_jit_compile(copy, PCRE2_JIT_COMPLETE) == 0) {
            size_t size = 0;
            pcre2_pattern_info(copy, PCRE2_INFO_JITSIZE, &size);
            if (longPattern)
                jitBytes().fetch_add(size, std::memory_order_relaxed);
            jitCode[v].store(copy);
            dropInterpreterForm(v);
        } else if (copy) {
            pcre2_code_free(copy); // the interpreter keeps serving this pattern
        }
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
    : m_flags(flags), m_syntax(syntax), m_code(std::make_unique<Compiled>())
{
    quint32 options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_DUPNAMES;
    if (flags & IgnoreCase)
        options |= PCRE2_CASELESS;
    if (flags & MultiLine)
        options |= PCRE2_MULTILINE;
    if (flags & DotAll)
        options |= PCRE2_DOTALL;

    m_code->keepText(pattern);
    m_code->syntax = syntax;
    m_code->options = options;
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = m_code->make(0, &errorCode, &errorOffset);
    if (!code) {
        qsizetype offset = qsizetype(errorOffset) - 5; // the callout we put in front
        throw PatternSyntaxException(QStringLiteral("%1 near index %2").arg(errorText(errorCode)).arg(qMax<qsizetype>(0, offset)));
    }
    m_code->code[Compiled::Plain].store(code);
    m_code->usable[Compiled::Plain] = true;

    uint32_t captureCount = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captureCount);
    m_groupCount = int(captureCount);

    uint32_t nameCount = 0, entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &nameCount);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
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

QString Regex::pattern() const
{
    return m_code->text();
}

namespace {

// Steps ask for their patterns on every parse, mostly with the very text
// object they asked with before; finding a long pattern in the shared cache
// hashes and compares all of it. Each thread keeps the patterns it was
// asked for last together with a reference to the text asked with: while
// that reference is held the text cannot be changed in place or freed, so
// a text with the same data block is the same text. Texts without a data
// block of their own (literals, raw data) go to the shared cache, and so do
// the long ones, which would stay alive here for as long as their slot.
struct RecentPattern {
    QString text;
    unsigned flags = 0;
    Regex::Syntax syntax = Regex::Syntax::Perl;
    std::shared_ptr<const Regex> regex;
};

RecentPattern& recentSlot(const QString& pattern)
{
    thread_local std::array<RecentPattern, 64> recent;
    return recent[(reinterpret_cast<quintptr>(pattern.constData()) >> 4) % recent.size()];
}

bool keptPerThread(const QString& text)
{
    return text.size() <= kLongText && const_cast<QString&>(text).data_ptr().d_ptr() != nullptr;
}

} // namespace

std::shared_ptr<const Regex> Regex::compile(const QString& pattern, unsigned flags, Syntax syntax)
{
    const bool keepable = keptPerThread(pattern);
    if (keepable) {
        const RecentPattern& slot = recentSlot(pattern);
        if (slot.regex && slot.text.constData() == pattern.constData() && slot.text.size() == pattern.size() &&
            slot.flags == flags && slot.syntax == syntax)
            return slot.regex;
    }
    std::shared_ptr<const Regex> regex = compileShared(pattern, flags, syntax);
    if (keepable)
        recentSlot(pattern) = RecentPattern{pattern, flags, syntax, regex};
    return regex;
}

std::shared_ptr<const Regex> Regex::compileShared(const QString& pattern, unsigned flags, Syntax syntax)
{
    const CacheKey key = cacheKey(pattern, flags, syntax);
    {
        std::lock_guard<std::mutex> lock(g_cacheMutex);
        auto it = cache().constFind(key);
        if (it != cache().constEnd())
            return it.value();
    }
    // Compiled outside the lock; two threads racing on one new pattern just
    // compile it twice and keep the first. Made in one block with its owner
    // count: every search takes the pattern's owner for its result, and the
    // count then lies next to the pattern rather than somewhere else.
    struct Made : Regex {
        Made(const QString& p, unsigned f, Syntax s) : Regex(p, f, s) {}
    };
    std::shared_ptr<const Regex> compiled = std::make_shared<const Made>(pattern, flags, syntax);
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    auto it = cache().constFind(key);
    if (it != cache().constEnd())
        return it.value();
    if (cache().size() >= kCacheLimit)
        cache().clear();
    cache().insert(key, compiled);
    return compiled;
}

bool Regex::runsAsMachineCode() const
{
    return m_code->jitCode[Compiled::Plain].load() != nullptr;
}

void Regex::beginRound()
{
    Compiled::currentRound().fetch_add(1, std::memory_order_relaxed);
}

void Regex::waitForMachineCode()
{
    MachineCodeCompiler::instance().waitUntilIdle();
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
    result.m_matched = execute(subject, from, options, stop, &result.m_offsets);
    return result;
}

bool Regex::execute(const QString& subject, qsizetype from, quint32 options, const StopCondition* stop,
                    std::vector<qsizetype>* offsets) const
{
    if (from < 0 || from > subject.size())
        return false;

    // Anchored searches use the pattern compiled anchored, so that they can
    // run as machine code too.
    Compiled::Variant variant = Compiled::Plain;
    quint32 searchOptions = options;
    if ((options & (PCRE2_ANCHORED | PCRE2_ENDANCHORED)) == (PCRE2_ANCHORED | PCRE2_ENDANCHORED))
        variant = Compiled::Whole;
    else if ((options & (PCRE2_ANCHORED | PCRE2_ENDANCHORED)) == PCRE2_ANCHORED)
        variant = Compiled::Start;
    Compiled::Use use = m_code->variant(variant, *this);
    if (use.code())
        searchOptions &= ~quint32(PCRE2_ANCHORED | PCRE2_ENDANCHORED);
    else
        use = m_code->variant(Compiled::Plain, *this);
    pcre2_code* const code = use.code();
    const bool usesJit = use.jit();

    const int groups = m_groupCount + 1;
    SearchState::Lease state(groups);
    pcre2_match_context* mctx = state.context();
    pcre2_match_data* md = state.data();
    if (!usesJit || state.nested())
        searchOptions |= PCRE2_NO_JIT;

    // An empty subject from a null QString has no buffer; give the engine one.
    static const char16_t kEmpty[1] = {0};
    PCRE2_SPTR text = subject.isEmpty() ? reinterpret_cast<PCRE2_SPTR>(kEmpty)
                                        : reinterpret_cast<PCRE2_SPTR>(subject.utf16());
    const quint32 matchLimit = g_matchLimit.load();
    int rc = PCRE2_ERROR_MATCHLIMIT;
    if (stop && stop->changesFromOutside() && subject.size() - from <= kQuickSubjectLength) {
        // Asking the stop condition at every start position costs a good
        // part of a short search, and such a condition does not change
        // because of the search. So a search of a short text asks it once
        // here and first runs without it, on a small budget of backtracking;
        // one that runs out of it starts again asking at every position.
        if (stop->shouldStop())
            return false;
        if (matchLimit > kQuickMatchLimit) {
            pcre2_set_callout(mctx, nullptr, nullptr);
            pcre2_set_match_limit(mctx, kQuickMatchLimit);
            rc = pcre2_match(code, text, PCRE2_SIZE(subject.size()), PCRE2_SIZE(from), searchOptions, md, mctx);
            if (rc < 0 && rc != PCRE2_ERROR_NOMATCH)
                rc = PCRE2_ERROR_MATCHLIMIT; // decided by the full search below
        }
    }
    CalloutData data{stop};
    if (rc == PCRE2_ERROR_MATCHLIMIT) {
        pcre2_set_match_limit(mctx, matchLimit);
        if (stop)
            pcre2_set_callout(mctx, onCallout, &data);
        else
            pcre2_set_callout(mctx, nullptr, nullptr);
        rc = pcre2_match(code, text, PCRE2_SIZE(subject.size()), PCRE2_SIZE(from), searchOptions, md, mctx);
    }
    if ((rc == PCRE2_ERROR_JIT_STACKLIMIT || rc == PCRE2_ERROR_MATCHLIMIT) && !(searchOptions & PCRE2_NO_JIT)) {
        // The machine code ran out of its stack or counts its work in other
        // units than the interpreter; let the interpreter, with its own
        // limits, decide such a search so that the answer does not depend
        // on which engine ran it.
        rc = pcre2_match(code, text, PCRE2_SIZE(subject.size()), PCRE2_SIZE(from), searchOptions | PCRE2_NO_JIT,
                         md, mctx);
    }
    if (rc > 0 || rc == 0) {
        if (offsets) {
            // rc == 0 cannot happen with match data of at least the pattern's size.
            PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
            // Pairs from rc on did not take part; the match data is reused, so
            // nothing past them is read.
            uint32_t pairs = rc > 0 ? uint32_t(rc) : pcre2_get_ovector_count(md);
            offsets->assign(size_t(groups) * 2, -1);
            for (uint32_t g = 0; g < pairs && g < uint32_t(groups); ++g) {
                if (ov[2 * g] == PCRE2_UNSET)
                    continue;
                (*offsets)[2 * g] = qsizetype(ov[2 * g]);
                (*offsets)[2 * g + 1] = qsizetype(ov[2 * g + 1]);
            }
        }
        return true;
    }
    if (rc != PCRE2_ERROR_NOMATCH) {
        // A search that hit a limit may have grown the interpreter's work
        // memory kept in the match data; do not keep that for the thread.
        state.discardData();
    }
    // Every negative code (no match, a limit hit, the stop condition) is "no match".
    return false;
}

RegexMatch Regex::search(const QString& subject, qsizetype from, const StopCondition* stop) const
{
    return run(subject, from, 0, stop);
}

RegexMatch Regex::matchWhole(const QString& subject, const StopCondition* stop) const
{
    return run(subject, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED, stop);
}

bool Regex::find(const QString& subject, const StopCondition* stop) const
{
    return execute(subject, 0, 0, stop, nullptr);
}

bool Regex::matches(const QString& subject, const StopCondition* stop) const
{
    return execute(subject, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED, stop, nullptr);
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
        all.append(std::move(m));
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
    const auto it = m_regex->m_names.constFind(name);
    if (it == m_regex->m_names.constEnd() || it->isEmpty())
        return -1;
    for (int g : *it)
        if (hasCaptured(g))
            return g;
    return it->first();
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
