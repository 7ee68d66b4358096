#pragma once

#include <QString>

/// The progress monitor a long operation reports to and polls for
/// cancellation. The parser needs only the cancel state, the progress
/// displays implement the rest; every reporting operation does nothing
/// unless a monitor overrides it. Implementations are safe to call from the
/// operation's thread.
class ProgressMonitor {
public:
    static constexpr int UNKNOWN = -1;

    virtual ~ProgressMonitor() = default;
    virtual void beginTask(const QString& name, int totalWork) { (void)name; (void)totalWork; }
    virtual void done() {}
    virtual bool isCanceled() const = 0;
    virtual void setCanceled(bool canceled) = 0;
    virtual void setTaskName(const QString& name) { (void)name; }
    virtual void subTask(const QString& name) { (void)name; }
    virtual void worked(int work) { (void)work; }
};
