#include "ParserStep.h"

#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"
#include "util/KvException.h"
#include "util/PreferenceStoreFile.h"

#include <chrono>
#include <condition_variable>
#include <cxxabi.h>
#include <deque>
#include <limits>
#include <pthread.h>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace {

AppLogger* logger()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ParserStep"));
    return LOG;
}

/// The kill flags of the runs on this thread, innermost first: a step run
/// from inside another step's run stops when either run is abandoned.
struct RunFrame {
    const ParseFlag* flag;
    const RunFrame* outer;
};
thread_local const RunFrame* t_runs = nullptr;

class RunFrameScope {
public:
    explicit RunFrameScope(const ParseFlag* flag) : m_frame{flag, t_runs} { t_runs = &m_frame; }
    ~RunFrameScope() { t_runs = m_frame.outer; }
    RunFrameScope(const RunFrameScope&) = delete;
    RunFrameScope& operator=(const RunFrameScope&) = delete;

private:
    RunFrame m_frame;
};

std::mutex g_policyMutex;
TimeLimitPolicy& policySlot()
{
    static auto* policy = new TimeLimitPolicy(); // read by workers until the process ends
    return *policy;
}

qint64 steadyNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

/// The "Parser" worker threads. A parse runs some 25 steps, each on a worker
/// of its own; starting a thread per step costs more than most steps take, so
/// finished workers wait a while for the next step instead of ending. A step
/// never waits for a worker: when no idle one is left (an abandoned step may
/// keep its worker busy for good), a new one is started. The pool lives until
/// the process ends, like everything an abandoned worker may still read.
class ParserWorkers {
public:
    static ParserWorkers& instance()
    {
        static auto* workers = new ParserWorkers();
        return *workers;
    }

    void run(std::function<void()> task)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_tasks.push_back(std::move(task));
        // Every waiting worker takes exactly one task when it wakes.
        if (m_idle >= static_cast<int>(m_tasks.size())) {
            lock.unlock();
            m_wake.notify_one();
            return;
        }
        lock.unlock();
        std::thread([this] { work(); }).detach();
    }

private:
    void work()
    {
        pthread_setname_np(pthread_self(), "Parser");
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            if (m_tasks.empty()) {
                ++m_idle;
                const bool gotTask = m_wake.wait_for(lock, std::chrono::seconds(30), [this] { return !m_tasks.empty(); });
                --m_idle;
                if (!gotTask)
                    return;
            }
            std::function<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
            task = nullptr; // drop what the step held before waiting again
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    int m_idle = 0;
};

/// Runs the step's parse with its kill flag as the thread's innermost one.
/// A failing step stays completed with what it found so far; its error ends
/// here, in the log.
void parseUnder(const ParseFlag& flag, ParserStep& step, TextLines& lines)
{
    RunFrameScope scope(&flag);
    try {
        step.parse(lines);
    } catch (const std::exception& e) {
        logger()->errorWithCause(QStringLiteral("Parser step failed: ") + step.stepName(), e);
    } catch (...) {
        logger()->error(QStringLiteral("Parser step failed: ") + step.stepName());
    }
}

/// One step running on the thread that asked for it, as the watchdog sees it.
struct WatchedRun {
    ParseFlag* flag = nullptr;
    ProgressMonitor* monitor = nullptr;
    qint64 deadlineMs = 0;
    qint64 pollMs = 50;
    qint64 graceMs = 200;
    qint64 killedAtMs = -1;
    bool overran = false;
    const char* kind = ""; // the step's type name, static for the process
};

/// The kinds of step that once went on past their kill flag; they run on
/// workers from then on.
class HandedOffKinds {
public:
    static HandedOffKinds& instance()
    {
        static auto* kinds = new HandedOffKinds(); // asked until the process ends
        return *kinds;
    }
    // Asked before every step: the name becomes a std::string only once a
    // kind has been handed off at all.
    bool contains(const char* kind) const
    {
        if (!m_any.load(std::memory_order_acquire))
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_kinds.count(std::string(kind)) > 0;
    }
    void add(const char* kind)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_kinds.insert(std::string(kind));
        m_any.store(true, std::memory_order_release);
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_kinds.clear();
        m_any.store(false, std::memory_order_release);
    }

private:
    mutable std::mutex m_mutex;
    std::set<std::string> m_kinds;
    std::atomic<bool> m_any{false};
};

/// One thread for the whole process that raises the kill flag of a step
/// running on its caller's thread once the step's time is up or its monitor
/// is cancelled. While steps come and go it looks every poll interval; after
/// a second without steps it sleeps until the next one, so a run of parses
/// wakes it a few times a second, not once per step.
class StepWatchdog {
public:
    static StepWatchdog& instance()
    {
        static auto* watchdog = new StepWatchdog(); // watched runs may outlive static destruction
        return *watchdog;
    }

    void add(WatchedRun* run)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_runs.push_back(run);
        m_idleTicks = 0;
        if (!m_started) {
            try {
                std::thread([this] { loop(); }).detach();
            } catch (...) {
                m_runs.pop_back();
                throw; // the step cannot be watched: the caller hears of it
            }
            m_started = true;
            return;
        }
        // A nap that would end too late for this run is cut short.
        const qint64 due = qMin(run->deadlineMs, steadyNowMs() + run->pollMs);
        if (due < m_wakeAtMs) {
            lock.unlock();
            m_wake.notify_one();
        }
    }

    void remove(WatchedRun* run)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_runs.begin(); it != m_runs.end(); ++it) {
            if (*it == run) {
                m_runs.erase(it);
                break;
            }
        }
    }

private:
    static constexpr qint64 kParked = std::numeric_limits<qint64>::max();
    static constexpr int kIdleTicksBeforeSleep = 20;
    static constexpr qint64 kIdleTickMs = 50;

    void loop()
    {
        pthread_setname_np(pthread_self(), "Parser-Watch");
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            const qint64 now = steadyNowMs();
            qint64 next = kParked;
            for (WatchedRun* run : m_runs)
                next = qMin(next, check(*run, now));
            if (m_runs.empty() && ++m_idleTicks <= kIdleTicksBeforeSleep)
                next = now + kIdleTickMs;
            m_wakeAtMs = next;
            if (next == kParked)
                m_wake.wait(lock); // until a run is added
            else
                m_wake.wait_for(lock, std::chrono::milliseconds(qMax<qint64>(1, next - now)));
        }
    }

    /// Raises the run's flag when due; returns when the run needs a look again.
    qint64 check(WatchedRun& run, qint64 now)
    {
        if (run.killedAtMs < 0) {
            bool canceled = false;
            try {
                canceled = run.monitor && run.monitor->isCanceled();
            } catch (...) {
                canceled = false; // a failing monitor cancels nothing; the limit still holds
            }
            if (now < run.deadlineMs && !canceled)
                return qMin(run.deadlineMs, now + run.pollMs);
            run.flag->set();
            run.killedAtMs = now;
        }
        if (run.overran)
            return kParked;
        if (now - run.killedAtMs < run.graceMs)
            return run.killedAtMs + run.graceMs;
        run.overran = true;
        HandedOffKinds::instance().add(run.kind);
        return kParked;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<WatchedRun*> m_runs;
    qint64 m_wakeAtMs = kParked;
    int m_idleTicks = 0;
    bool m_started = false;
};

} // namespace

void StepCompletion::markFinished()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
    }
    m_cond.notify_all();
}

bool StepCompletion::isFinished() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_finished;
}

bool StepCompletion::waitFor(qint64 ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, std::chrono::milliseconds(qMax<qint64>(0, ms)), [this] { return m_finished; });
}

ParserStep::ParserStep(std::shared_ptr<ProgressMonitor> monitor)
    : m_monitor(std::move(monitor)), m_record(std::make_shared<RecordLink>())
{
}

ParserStep::~ParserStep() = default;

PreferenceStore* ParserStep::getPreferenceStore() const
{
    return PreferenceStoreFile::getPreferenceStore();
}

void ParserStep::addParseInfo(const QString& text)
{
    std::lock_guard<std::mutex> lock(m_record->mutex);
    if (m_record->record)
        m_record->record->appendUnparsedData(text);
}

void ParserStep::setRecord(AddressVO* record)
{
    std::lock_guard<std::mutex> lock(m_record->mutex);
    m_record->record = record;
}

void ParserStep::detachRecord()
{
    std::lock_guard<std::mutex> lock(m_record->mutex);
    m_record->record = nullptr;
}

QString ParserStep::stepName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    // Drop the namespace so log lines stay short and readable.
    const qsizetype scope = name.lastIndexOf(QLatin1String("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}

bool ParserStep::isKilled()
{
    for (const RunFrame* run = t_runs; run; run = run->outer) {
        if (run->flag->isSet())
            return true;
    }
    return false;
}

void ParserStep::setTimeLimitPolicy(const TimeLimitPolicy& policy)
{
    std::lock_guard<std::mutex> lock(g_policyMutex);
    policySlot() = policy;
}

TimeLimitPolicy ParserStep::timeLimitPolicy()
{
    std::lock_guard<std::mutex> lock(g_policyMutex);
    return policySlot();
}

void ParserStep::resetTimeLimitPolicy()
{
    setTimeLimitPolicy(TimeLimitPolicy());
    HandedOffKinds::instance().clear();
}

bool ParserStep::runsOnWorkers(const ParserStep& step)
{
    return !step.stopsWhenKilled() || HandedOffKinds::instance().contains(typeid(step).name());
}

void ParserStep::logKilled(const TextLines& lines) const
{
    // The address text is the user's data: only its size at WARNING.
    logger()->warn(QStringLiteral("Killed parser ") + stepName() + QStringLiteral(" lines=") +
                   QString::number(lines.size()));
    if (logger()->isFineEnabled())
        logger()->fine(QStringLiteral("Killed parser ") + stepName() + QStringLiteral(" line=") + lines.toString());
}

void ParserStep::runWithTimeLimit(const std::shared_ptr<TextLines>& lines, const std::shared_ptr<ParserStep>& step)
{
    if (!step || !lines)
        throw NullPointerException(QStringLiteral("Value of step or lines is null."));
    const TimeLimitPolicy policy = timeLimitPolicy();
    const bool seams = policy.clock || policy.wait;
    if (policy.handOff || seams || runsOnWorkers(*step))
        runOnWorker(lines, step, policy);
    else
        runHere(lines, step, policy);
}

void ParserStep::runHere(const std::shared_ptr<TextLines>& lines, const std::shared_ptr<ParserStep>& step,
                         const TimeLimitPolicy& policy)
{
    step->m_completed = true;
    ProgressMonitor* monitor = step->monitor();
    if (monitor && monitor->isCanceled()) {
        step->m_completed = false;
        step->detachRecord();
        step->logKilled(*lines);
        return;
    }
    ParseFlag flag;
    WatchedRun run;
    run.flag = &flag;
    run.monitor = monitor;
    run.deadlineMs = steadyNowMs() + policy.limitMs;
    run.pollMs = qMax<qint64>(1, policy.pollMs);
    run.graceMs = policy.graceMs;
    run.kind = typeid(*step).name();
    StepWatchdog::instance().add(&run);
    parseUnder(flag, *step, *lines);
    StepWatchdog::instance().remove(&run);
    if (!flag.isSet())
        return;
    step->m_completed = false;
    step->detachRecord();
    step->logKilled(*lines);
    if (run.overran)
        logger()->error(QStringLiteral("Parser step ") + step->stepName() +
                        QStringLiteral(" went on after its time was up; steps of its kind run on a worker from now on"));
}

void ParserStep::runOnWorker(const std::shared_ptr<TextLines>& lines, const std::shared_ptr<ParserStep>& step,
                             const TimeLimitPolicy& policy)
{
    auto clock = policy.clock ? policy.clock : std::function<qint64()>(steadyNowMs);

    step->m_completed = true;
    auto flag = std::make_shared<ParseFlag>();
    auto completion = std::make_shared<StepCompletion>();

    const qint64 deadline = clock() + policy.limitMs;
    // The worker owns what it touches; neither the parse nor the program's
    // exit waits for an abandoned one.
    ParserWorkers::instance().run([step, lines, flag, completion] {
        parseUnder(*flag, *step, *lines);
        completion->markFinished();
    });

    ProgressMonitor* monitor = step->monitor();
    while (!completion->isFinished()) {
        const qint64 now = clock();
        if (now >= deadline || (monitor && monitor->isCanceled()))
            break;
        const qint64 slice = qMin(policy.pollMs, deadline - now);
        if (policy.wait)
            policy.wait(*completion, slice);
        else
            completion->waitFor(slice);
    }
    if (completion->isFinished())
        return;

    flag->set();
    step->m_completed = false;
    step->detachRecord();
    step->logKilled(*lines);
}
