#include "ParserStep.h"

#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"
#include "util/KvException.h"
#include "util/PreferenceStoreFile.h"

#include <chrono>
#include <condition_variable>
#include <cxxabi.h>
#include <deque>
#include <pthread.h>
#include <thread>
#include <typeinfo>

namespace {

AppLogger* logger()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ParserStep"));
    return LOG;
}

thread_local std::shared_ptr<ParseFlag> t_killFlag;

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
    return t_killFlag && t_killFlag->isSet();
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
}

void ParserStep::runWithTimeLimit(const std::shared_ptr<TextLines>& lines, const std::shared_ptr<ParserStep>& step)
{
    if (!step || !lines)
        throw NullPointerException(QStringLiteral("Value of step or lines is null."));
    const TimeLimitPolicy policy = timeLimitPolicy();
    auto clock = policy.clock ? policy.clock : std::function<qint64()>(steadyNowMs);

    step->m_completed = true;
    auto flag = std::make_shared<ParseFlag>();
    auto completion = std::make_shared<StepCompletion>();

    const qint64 deadline = clock() + policy.limitMs;
    // The worker owns what it touches; neither the parse nor the program's
    // exit waits for an abandoned one.
    ParserWorkers::instance().run([step, lines, flag, completion] {
        t_killFlag = flag;
        try {
            step->parse(*lines);
        } catch (const std::exception& e) {
            logger()->errorWithCause(QStringLiteral("Parser step failed: ") + step->stepName(), e);
        } catch (...) {
            logger()->error(QStringLiteral("Parser step failed: ") + step->stepName());
        }
        t_killFlag.reset();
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
    // The address text is the user's data: only its size at WARNING.
    logger()->warn(QStringLiteral("Killed parser ") + step->stepName() + QStringLiteral(" lines=") +
                   QString::number(lines->size()));
    if (logger()->isFineEnabled())
        logger()->fine(QStringLiteral("Killed parser ") + step->stepName() + QStringLiteral(" line=") + lines->toString());
}
