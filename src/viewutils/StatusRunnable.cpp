#include "viewutils/StatusRunnable.h"

#include "util/KvException.h"

StatusRunnable::StatusRunnable(RunnableWithProgress operation, RunOutcome* outcome)
    : m_operation(std::move(operation))
    , m_outcome(outcome)
{
}

void StatusRunnable::run(ProgressMonitor& monitor)
{
    try {
        if (m_operation)
            m_operation(monitor);
    } catch (const std::exception& e) {
        m_outcome->exception = KvException::fromStd(e);
    } catch (...) {
        m_outcome->exception = std::make_shared<RuntimeException>(QStringLiteral("Unknown failure of the operation"));
    }
    try {
        monitor.done();
        if (monitor.isCanceled())
            m_outcome->canceled = true;
    } catch (...) {
        // A monitor has nothing to raise; if one does, the outcome stands.
    }
}
