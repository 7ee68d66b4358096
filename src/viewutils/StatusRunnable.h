#pragma once

#include "viewutils/ProgressMonitor.h"

#include <memory>

class KvException;

/// How one operation under the progress dialog ended.
struct RunOutcome {
    std::shared_ptr<const KvException> exception;
    bool canceled = false;
    bool isEmpty() const { return !exception && !canceled; }
};

/// Runs an operation and records how it ended instead of letting a failure
/// escape its thread.
class StatusRunnable {
public:
    StatusRunnable(RunnableWithProgress operation, RunOutcome* outcome);
    /// Runs the operation, stores a failure, then tells the monitor it is
    /// done and records whether it was cancelled. Raises nothing.
    void run(ProgressMonitor& monitor);

private:
    RunnableWithProgress m_operation;
    RunOutcome* m_outcome;
};
