#pragma once

#include <QString>
#include <functional>

/// The progress monitor a long operation reports to and polls for
/// cancellation. Implementations are safe to call from the operation's thread.
class ProgressMonitor {
public:
    static constexpr int UNKNOWN = -1;

    virtual ~ProgressMonitor() = default;
    virtual void beginTask(const QString& name, int totalWork) = 0;
    virtual void done() = 0;
    virtual bool isCanceled() const = 0;
    virtual void setCanceled(bool canceled) = 0;
    virtual void setTaskName(const QString& name) = 0;
    virtual void subTask(const QString& name) = 0;
    virtual void worked(int work) = 0;
};

/// A runnable with progress: one operation that may raise.
using RunnableWithProgress = std::function<void(ProgressMonitor& monitor)>;
