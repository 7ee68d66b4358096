#pragma once

#include <atomic>

/// What a parse needs of the progress monitor it runs under: its cancel
/// state. The monitors of the UI implement it; a null monitor is never
/// cancelled.
class ProgressMonitor {
public:
    virtual ~ProgressMonitor() = default;
    virtual bool isCanceled() const = 0;
    virtual void setCanceled(bool canceled) = 0;
};

/// A monitor with nothing behind it but its flag (tools, tests, callers
/// without a progress display).
class SimpleProgressMonitor : public ProgressMonitor {
public:
    bool isCanceled() const override { return m_canceled.load(); }
    void setCanceled(bool canceled) override { m_canceled = canceled; }

private:
    std::atomic<bool> m_canceled{false};
};
