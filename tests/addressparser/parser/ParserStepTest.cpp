/*
 * Runs parser steps under a time limit and checks what is left when one finishes, throws, overruns
 * or is cancelled. With the clock and wait functions of FakeTime a step runs on a worker while the
 * asking thread waits in slices; without them it runs on the asking thread and a watchdog raises
 * its kill flag. StageParser sends the same steps through runStage, which also decides which list
 * of lines the parse goes on with. The test steps leave a line code, flags or a thread id behind,
 * so a test can tell where they ran and how far they got.
 */
#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/AddressParserBase.h"
#include "addressparser/parser/Deadline.h"
#include "addressparser/parser/ParserStep.h"
#include "util/AppLogger.h"

#include "ParserTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

/// Runs until its worker is killed (or it is released); records what
/// isKilled answered on its own thread.
class EndlessStep : public ParserStep {
public:
    using ParserStep::ParserStep;
    // Codes the first line before looping, so that a test can later see which list of lines the
    // step wrote to.
    void parse(TextLines& lines) override
    {
        if (lines.size() > 0)
            lines.setCode(lines.getLine(0), ClassifiedLine::Phone);
        started = true;
        // Two ways out: the kill flag, which is the case under test, or released, which lets a
        // test end the loop itself.
        while (!isKilled() && !released)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Stored before done is marked, so a test that has waited for done reads the final answer.
        sawKilled = isKilled();
        done.markFinished();
    }
    QString stepName() const override { return QStringLiteral("EndlessStep"); }
    // The flags are atomic because the step and the test may touch them from different threads.
    std::atomic<bool> started{false};
    std::atomic<bool> released{false};
    std::atomic<bool> sawKilled{false};
    // Tells that the loop has really ended. isCompleted() cannot serve for this: it stays false
    // for an abandoned step even after its thread is through.
    StepCompletion done;
};

// Sets its result and a line code first and throws only then, so a test can check that work done
// before the exception is kept.
class QuickStep : public ParserStep {
public:
    explicit QuickStep(bool throwAfterResult = false) : ParserStep(nullptr), m_throw(throwAfterResult) {}
    void parse(TextLines& lines) override
    {
        result = QStringLiteral("found");
        if (lines.size() > 0)
            lines.setCode(lines.getLine(0), ClassifiedLine::Email);
        if (m_throw)
            throw IllegalStateException(QStringLiteral("step failed"));
    }
    QString result;

private:
    bool m_throw;
};

/// Fake time: a wait advances the manual clock unless the step ends first
/// (which it is given real time to do, so a quick step never costs a slice).
struct FakeTime {
    testsupport::ManualClock clock;
    // Slices asked for, whether or not the step ended within them; the next counter holds only
    // those that ran out.
    std::atomic<int> waits{0};
    std::atomic<int> timedOutWaits{0};
    // Real time one wait gives the step. At 0 an endless step costs no real waiting; tests with a
    // quick step raise it, so that a slow machine does not turn into a timeout.
    std::atomic<qint64> realWaitMs{0};

    // Both functions capture this, so the FakeTime must outlive the policy. As a member of the
    // fixture it does: TearDown resets the policy before members are destroyed.
    TimeLimitPolicy policy(qint64 limitMs)
    {
        TimeLimitPolicy p;
        p.limitMs = limitMs;
        p.clock = [this] { return clock.nowMs(); };
        p.wait = [this](StepCompletion& completion, qint64 ms) {
            ++waits;
            // Returns as soon as the step ends, and then leaves the fake clock alone; only a slice
            // that ran out moves it on.
            if (completion.waitFor(realWaitMs.load()))
                return true;
            ++timedOutWaits;
            clock.advance(ms);
            return false;
        };
        return p;
    }
};

// Its parse() does no more than beginParse, which sets up the lines, so a test can then run single
// stages through the opened runStage.
class StageParser : public AddressParserBase {
public:
    void parse(std::shared_ptr<ProgressMonitor> monitor, PreferenceStore* store, AddressVO* record) override
    {
        beginParse(std::move(monitor), store, record);
    }
    using AddressParserBase::runStage;
};

// Counts occurrences of the text, not lines. A log that cannot be opened counts as 0.
int countInLog(const QString& path, const QString& text)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromUtf8(f.readAll()).count(text));
}

class ParserStepTest : public parsertest::TimedStepTest {
protected:
    FakeTime m_time;
};

} // namespace

TEST_F(ParserStepTest, StepThatEndsAtOnceCostsNoWaitSlice)
{
    // An upper bound, not a delay: the wait ends when the step does.
    m_time.realWaitMs = 5000;
    ParserStep::setTimeLimitPolicy(m_time.policy(50000));
    auto step = std::make_shared<QuickStep>();
    auto lines = parsertest::lines({"a"});
    ParserStep::runWithTimeLimit(lines, step);
    EXPECT_TRUE(step->isCompleted());
    EXPECT_EQ(step->result, "found");
    EXPECT_EQ(m_time.timedOutWaits.load(), 0);
    EXPECT_EQ(m_time.clock.nowMs(), 0);
    EXPECT_EQ(countInLog(logPath(), "Killed parser"), 0);
}

TEST_F(ParserStepTest, EndlessStepIsAbandonedOnceAtTheLimit)
{
    ParserStep::setTimeLimitPolicy(m_time.policy(200));
    auto step = std::make_shared<EndlessStep>(nullptr);
    auto lines = parsertest::lines({"secret address text", "b"});
    ParserStep::runWithTimeLimit(lines, step);
    EXPECT_FALSE(step->isCompleted());
    EXPECT_GE(m_time.clock.nowMs(), 200);
    EXPECT_LE(m_time.clock.nowMs(), 250); // at most one poll past the limit
    // Four slices bring the clock to between 200 and 250, which fits a poll of 50 ms: 50, 100,
    // 150, 200.
    EXPECT_EQ(m_time.waits.load(), 4);
    // The kill flag belongs to the thread of the step; abandoning a worker must not make the
    // caller look killed.
    EXPECT_FALSE(ParserStep::isKilled()); // asked on the waiting thread
    // The worker may still be running when runWithTimeLimit returns, so sawKilled means nothing
    // before this.
    ASSERT_TRUE(step->done.waitFor(10000));
    EXPECT_TRUE(step->sawKilled.load());
    // The log names the step and the number of lines but, as the next check shows, not the text of
    // an address.
    EXPECT_EQ(countInLog(logPath(), "Killed parser EndlessStep lines=2"), 1);
    EXPECT_EQ(countInLog(logPath(), "secret address text"), 0);
}

TEST_F(ParserStepTest, CancelledMonitorAbandonsAtOnce)
{
    // The limit is far away, so only the cancelled monitor can be the reason for giving up.
    ParserStep::setTimeLimitPolicy(m_time.policy(50000));
    auto monitor = std::make_shared<SimpleProgressMonitor>();
    monitor->setCanceled(true);
    auto step = std::make_shared<EndlessStep>(monitor);
    ParserStep::runWithTimeLimit(parsertest::lines({"a"}), step);
    EXPECT_FALSE(step->isCompleted());
    // The monitor is asked before the first wait, so not one slice is spent.
    EXPECT_EQ(m_time.waits.load(), 0);
    EXPECT_EQ(m_time.clock.nowMs(), 0);
    // Lets a loop that may still be running end without depending on its kill flag.
    step->released = true;
    EXPECT_EQ(countInLog(logPath(), "Killed parser"), 1);
}

// An exception ends a step but does not undo it: the call returns normally, the step counts as
// completed and the failure goes to the log.
TEST_F(ParserStepTest, StepThatThrowsStaysCompletedAndKeepsItsResult)
{
    m_time.realWaitMs = 5000;
    ParserStep::setTimeLimitPolicy(m_time.policy(50000));
    auto step = std::make_shared<QuickStep>(true);
    ParserStep::runWithTimeLimit(parsertest::lines({"a"}), step);
    EXPECT_TRUE(step->isCompleted());
    EXPECT_EQ(step->result, "found");
    EXPECT_EQ(countInLog(logPath(), "Parser step failed: QuickStep"), 1);
    EXPECT_GE(countInLog(logPath(), "IllegalStateException: step failed"), 1);
}

TEST_F(ParserStepTest, AbandonedStageGivesTheParseAFreshCopyOfThePreStageLines)
{
    ParserStep::setTimeLimitPolicy(m_time.policy(100));
    AddressVO record;
    record.setLines(QStringList{"first", "second"});
    StageParser parser;
    parser.parse(nullptr, nullptr, &record);
    // Holds the old list, so it can still be looked at after the parse has moved on to another
    // one.
    const auto before = parser.lines();

    std::shared_ptr<EndlessStep> endless;
    bool copied = false;
    // The first function builds the step, the second copies its results into the parse. For an
    // abandoned stage the second must not run, since the worker may still be writing.
    EXPECT_FALSE(parser.runStage(
        [&] {
            endless = std::make_shared<EndlessStep>(nullptr);
            return endless;
        },
        [&](ParserStep&) { copied = true; }));
    EXPECT_FALSE(copied);
    // Compares the pointers: the parse must have a different list, not the old one with its codes
    // cleared.
    ASSERT_NE(parser.lines(), before);
    EXPECT_EQ(parser.lines()->toString(), "undefined: first\nundefined: second\n");
    // Needed before the old list is read, because until then the worker could still be changing
    // it.
    ASSERT_TRUE(endless->done.waitFor(10000));
    // The worker's code went to the old list only.
    EXPECT_EQ(before->getLine(0)->getCode(), ClassifiedLine::Phone);

    // A completed stage keeps the same list with the step's codes and copies.
    m_time.realWaitMs = 5000;
    ParserStep::setTimeLimitPolicy(m_time.policy(100));
    const auto current = parser.lines();
    // The step throws after setting its result, and the stage still counts as completed: its
    // results are copied and the list stays the same object.
    EXPECT_TRUE(parser.runStage([] { return std::make_shared<QuickStep>(true); },
                                [&](ParserStep& s) { copied = static_cast<QuickStep&>(s).result == "found"; }));
    EXPECT_TRUE(copied);
    EXPECT_EQ(parser.lines(), current);
    EXPECT_EQ(current->getLine(0)->getCode(), ClassifiedLine::Email);
}

TEST_F(ParserStepTest, StagesAfterCancelAreSkipped)
{
    auto monitor = std::make_shared<SimpleProgressMonitor>();
    AddressVO record;
    record.setLines(QStringList{"x"});
    StageParser parser;
    parser.parse(monitor, nullptr, &record);
    // Cancelled only after the parse has begun, so it is runStage that has to notice.
    monitor->setCanceled(true);
    const auto before = parser.lines();
    bool built = false;
    EXPECT_FALSE(parser.runStage(
        [&] {
            built = true;
            return std::make_shared<QuickStep>();
        },
        [](ParserStep&) {}));
    // Not even the step is built, and the lines are neither copied nor replaced.
    EXPECT_FALSE(built);
    EXPECT_EQ(parser.lines(), before);
}

namespace {

/// Goes on after its kill flag is raised until it is released; notes the
/// thread it ran on.
class StubbornStep : public ParserStep {
public:
    StubbornStep() : ParserStep(nullptr) {}
    // Does not ask isKilled(), so the flag has no effect and only released ends it.
    void parse(TextLines&) override
    {
        thread = std::this_thread::get_id();
        while (!released)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        done.markFinished();
    }
    // A plain field, so it may be read only once the step has ended on the reading thread or done
    // has been waited for.
    std::thread::id thread;
    std::atomic<bool> released{false};
    StepCompletion done;
};

// Uses the steady clock, which changes to the system time cannot move, and cuts to whole
// milliseconds.
qint64 elapsedMs(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since).count();
}

// Leaves the clock and wait functions unset, which is what makes a step run on the asking thread.
// The short poll keeps these tests quick, as they spend real time.
TimeLimitPolicy realTimePolicy(qint64 limitMs)
{
    TimeLimitPolicy policy;
    policy.limitMs = limitMs;
    policy.pollMs = 10;
    policy.graceMs = 50;
    return policy;
}

} // namespace

// Without clock or wait seams a step that stops on its flag runs on the
// asking thread; the watchdog ends it at its limit and the next stage's
// step still gives its results.
TEST_F(ParserStepTest, EndlessStepOnTheParsingThreadIsAbandonedAtItsLimitAndTheParseGoesOn)
{
    ParserStep::setTimeLimitPolicy(realTimePolicy(200));
    AddressVO record;
    record.setLines(QStringList{"first"});
    StageParser parser;
    parser.parse(nullptr, nullptr, &record);

    std::shared_ptr<EndlessStep> endless;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(parser.runStage(
        [&] {
            endless = std::make_shared<EndlessStep>(nullptr);
            return endless;
        },
        [](ParserStep&) {}));
    const qint64 took = elapsedMs(start);
    // Not long before the limit (the watchdog's timer may wake a few
    // milliseconds early, and the count is cut to whole milliseconds) ...
    EXPECT_GE(took, 190);
    EXPECT_LT(took, 200 + 1500); // ... and one watchdog look past it, on a busy machine
    // It ran here and has ended: nothing of it is left running.
    EXPECT_TRUE(endless->done.isFinished());
    EXPECT_TRUE(endless->sawKilled.load());
    // The flag was raised for this very thread and must be down again, or the next step would find
    // itself killed at its first look.
    EXPECT_FALSE(ParserStep::isKilled());
    EXPECT_EQ(countInLog(logPath(), "Killed parser EndlessStep lines=1"), 1);

    QString copied;
    EXPECT_TRUE(parser.runStage([] { return std::make_shared<QuickStep>(); },
                                [&](ParserStep& s) { copied = static_cast<QuickStep&>(s).result; }));
    EXPECT_EQ(copied, "found");
    EXPECT_EQ(parser.lines()->getLine(0)->getCode(), ClassifiedLine::Email);
}

TEST_F(ParserStepTest, MonitorCancelledWhileAStepRunsOnTheParsingThreadEndsItWithinAPoll)
{
    ParserStep::setTimeLimitPolicy(realTimePolicy(50000));
    auto monitor = std::make_shared<SimpleProgressMonitor>();
    auto step = std::make_shared<EndlessStep>(monitor);
    std::chrono::steady_clock::time_point canceledAt;
    std::thread canceler([&] {
        // Waits for the step to be running; an earlier cancel would test the case where it is not
        // started at all.
        while (!step->started)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Taken before the cancel, so the measured time includes all of it.
        canceledAt = std::chrono::steady_clock::now();
        monitor->setCanceled(true);
    });
    ParserStep::runWithTimeLimit(parsertest::lines({"a"}), step);
    // The join comes before canceledAt is read, since the other thread writes it without a lock.
    canceler.join();
    EXPECT_LT(elapsedMs(canceledAt), 1000);
    EXPECT_FALSE(step->isCompleted());
    EXPECT_TRUE(step->sawKilled.load());
    EXPECT_EQ(countInLog(logPath(), "Killed parser EndlessStep"), 1);
}

TEST_F(ParserStepTest, AlreadyCancelledMonitorAbandonsAStepBeforeItRunsHere)
{
    ParserStep::setTimeLimitPolicy(realTimePolicy(50000));
    auto monitor = std::make_shared<SimpleProgressMonitor>();
    monitor->setCanceled(true);
    auto step = std::make_shared<EndlessStep>(monitor);
    ParserStep::runWithTimeLimit(parsertest::lines({"a"}), step);
    EXPECT_FALSE(step->isCompleted());
    // On the asking thread a step that is already cancelled is not entered at all.
    EXPECT_FALSE(step->started.load());
    EXPECT_EQ(countInLog(logPath(), "Killed parser EndlessStep"), 1);
}

// A step that ignores its raised flag holds the parsing thread once; from
// then on its kind runs on workers, so it can never hold the parse again.
TEST_F(ParserStepTest, StepThatGoesOnPastItsFlagIsSentToWorkersFromThenOn)
{
    ParserStep::setTimeLimitPolicy(realTimePolicy(50));
    auto first = std::make_shared<StubbornStep>();
    // Needed because the step would otherwise hold this thread for good: the releaser waits until
    // the step's kind is marked for workers and only then lets it go.
    std::thread releaser([&] {
        while (!ParserStep::runsOnWorkers(*first))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        first->released = true;
    });
    ParserStep::runWithTimeLimit(parsertest::lines({"a"}), first);
    releaser.join();
    EXPECT_FALSE(first->isCompleted());
    // The first step did run on the asking thread, which is why the call could not return before
    // the release.
    EXPECT_EQ(first->thread, std::this_thread::get_id());
    EXPECT_EQ(countInLog(logPath(), "StubbornStep went on after its time was up"), 1);

    auto second = std::make_shared<StubbornStep>();
    const auto start = std::chrono::steady_clock::now();
    // A new object of the same class goes to a worker at once, so the call comes back at its limit
    // while the step still loops.
    ParserStep::runWithTimeLimit(parsertest::lines({"a"}), second);
    EXPECT_LT(elapsedMs(start), 1500);
    EXPECT_FALSE(second->isCompleted());
    // Released only after the time was checked, so the quick return cannot be owed to the release.
    second->released = true;
    ASSERT_TRUE(second->done.waitFor(10000));
    EXPECT_NE(second->thread, std::this_thread::get_id());

    // The default policy forgets the kinds sent away.
    ParserStep::resetTimeLimitPolicy();
    EXPECT_FALSE(ParserStep::runsOnWorkers(*second));
}

// The limit is given in seconds and the clock in milliseconds: started at 1000 with 2 seconds, the
// deadline lies at 3000. It has not expired at 3000 and has at 3001.
TEST(DeadlineTest, ExpiresOnlyAfterItsTimeHasPassed)
{
    testsupport::ManualClock clock;
    // Starting away from 0 shows that the time counts from the making of the deadline, not from
    // the clock's zero.
    clock.advance(1000);
    Deadline deadline(2, [&] { return clock.nowMs(); });
    EXPECT_FALSE(deadline.isExpired());
    clock.advance(2000);
    EXPECT_FALSE(deadline.isExpired()); // equal is not yet expired
    clock.advance(1);
    EXPECT_TRUE(deadline.isExpired());
    EXPECT_TRUE(deadline.shouldStop());
}
