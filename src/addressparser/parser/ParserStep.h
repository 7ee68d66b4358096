#pragma once

#include "ParseFlag.h"
#include "ProgressMonitor.h"
#include "TextLines.h"
#include "util/Regex.h"

#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class AddressVO;
class PreferenceStore;

/// Whether a worker's parse has returned; shared by the waiting thread and
/// the worker, so the wait can end the moment the step is done.
class StepCompletion {
public:
    void markFinished();
    bool isFinished() const;
    /// Waits at most `ms` for the end; true when the step has finished.
    bool waitFor(qint64 ms);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_finished = false;
};

/// How long a stage waits for its step, and the seams tests replace.
struct TimeLimitPolicy {
    qint64 limitMs = 50000;
    /// Longest single wait, so a cancel is noticed within one poll.
    qint64 pollMs = 50;
    /// Milliseconds of a monotonic clock; a steady clock when empty.
    std::function<qint64()> clock;
    /// Waits at most the given time for the step's end and tells whether it
    /// ended; StepCompletion::waitFor when empty.
    std::function<bool(StepCompletion&, qint64)> wait;
    /// Every step goes to a worker thread, as it does whenever a clock or
    /// wait seam above is set.
    bool handOff = false;
    /// How long a step run on the parsing thread may go on after its kill
    /// flag was raised before its kind is sent to workers from then on.
    qint64 graceMs = 200;
};

/// Base of every recognition step. A step works on the parser's text lines,
/// keeps its results until its stage copies them, and answers its run's kill
/// flag as the stop condition of its pattern searches.
///
/// Where a step runs: a step that gives up once its flag is raised runs on
/// the thread that asks for it, and a watchdog thread raises the flag when
/// the limit passes or the monitor is cancelled, so the common step costs no
/// thread switch. A step that says it may not stop (stopsWhenKilled), and
/// every kind of step that once went on past its flag by more than the grace
/// time, runs on a "Parser" worker that the parse waits for under the limit
/// and leaves behind when it is abandoned.
class ParserStep : public StopCondition {
public:
    /// A null monitor is never cancelled.
    explicit ParserStep(std::shared_ptr<ProgressMonitor> monitor);
    ~ParserStep() override;
    ParserStep(const ParserStep&) = delete;
    ParserStep& operator=(const ParserStep&) = delete;

    virtual bool isCompleted() const { return m_completed.load(); }
    /// The program's store; throws IllegalStateException before it is loaded.
    virtual PreferenceStore* getPreferenceStore() const;
    /// Appends to the record's unparsed data while the step's stage still
    /// holds it; an abandoned step can no longer reach the record.
    virtual void addParseInfo(const QString& text);
    virtual void setRecord(AddressVO* record);
    virtual void parse(TextLines& lines) = 0;
    /// The name the log shows for the step.
    virtual QString stepName() const;
    /// True when every search and loop of the step ends soon after its kill
    /// flag is raised, so the step may run on the asking thread.
    virtual bool stopsWhenKilled() const { return true; }

    /// The kill flag of the asking thread's run: false on every thread that
    /// is no worker.
    static bool isKilled();
    bool shouldStop() const override { return isKilled(); }
    /// The kill flag is raised by the watchdog or the waiting thread.
    bool changesFromOutside() const override { return true; }

    /// Runs step->parse(*lines) under the time limit, on this thread or on a
    /// "Parser" worker (see the class note); afterwards isCompleted() tells
    /// whether to use the results. A worker holds the step and the lines by
    /// shared ownership, so abandoning it never leaves it with freed data.
    /// Throws only when a worker cannot be started.
    static void runWithTimeLimit(const std::shared_ptr<TextLines>& lines, const std::shared_ptr<ParserStep>& step);

    /// True when steps of this one's kind run on workers (they may not stop,
    /// or one of them went on past its flag).
    static bool runsOnWorkers(const ParserStep& step);

    static void setTimeLimitPolicy(const TimeLimitPolicy& policy);
    static TimeLimitPolicy timeLimitPolicy();
    /// Back to the default policy; kinds sent to workers run here again.
    static void resetTimeLimitPolicy();

protected:
    ProgressMonitor* monitor() const { return m_monitor.get(); }

private:
    static void runHere(const std::shared_ptr<TextLines>& lines, const std::shared_ptr<ParserStep>& step,
                        const TimeLimitPolicy& policy);
    static void runOnWorker(const std::shared_ptr<TextLines>& lines, const std::shared_ptr<ParserStep>& step,
                            const TimeLimitPolicy& policy);
    void logKilled(const TextLines& lines) const;

    struct RecordLink {
        std::mutex mutex;
        AddressVO* record = nullptr;
    };
    void detachRecord();

    std::atomic<bool> m_completed{false};
    std::shared_ptr<ProgressMonitor> m_monitor;
    std::shared_ptr<RecordLink> m_record;
};
