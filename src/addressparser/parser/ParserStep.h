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
};

/// Base of every recognition step. A step works on the parser's text lines
/// on a "Parser" worker of its own, keeps its results until its stage copies
/// them, and answers its worker's kill flag as the stop condition of its
/// pattern searches.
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

    /// The kill flag of the asking thread's run: false on every thread that
    /// is no worker.
    static bool isKilled();
    bool shouldStop() const override { return isKilled(); }

    /// Runs step->parse(*lines) on a new "Parser" worker and waits for it
    /// under the time limit; afterwards isCompleted() tells whether to use
    /// the results. The worker holds the step and the lines by shared
    /// ownership, so abandoning it never leaves it with freed data. Throws
    /// only when the worker cannot be started.
    static void runWithTimeLimit(const std::shared_ptr<TextLines>& lines, const std::shared_ptr<ParserStep>& step);

    static void setTimeLimitPolicy(const TimeLimitPolicy& policy);
    static TimeLimitPolicy timeLimitPolicy();
    static void resetTimeLimitPolicy();

protected:
    ProgressMonitor* monitor() const { return m_monitor.get(); }

private:
    struct RecordLink {
        std::mutex mutex;
        AddressVO* record = nullptr;
    };
    void detachRecord();

    std::atomic<bool> m_completed{false};
    std::shared_ptr<ProgressMonitor> m_monitor;
    std::shared_ptr<RecordLink> m_record;
};
