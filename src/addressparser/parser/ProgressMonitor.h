#pragma once

#include "util/ProgressMonitor.h"

#include <atomic>

/// A monitor with nothing behind it but its flag (tools, tests, callers
/// without a progress display).
class SimpleProgressMonitor : public ProgressMonitor {
public:
    bool isCanceled() const override { return m_canceled.load(); }
    void setCanceled(bool canceled) override { m_canceled = canceled; }

private:
    std::atomic<bool> m_canceled{false};
};
