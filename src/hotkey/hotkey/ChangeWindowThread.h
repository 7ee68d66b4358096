#pragma once

#include "DaemonThread.h"

#include <memory>

class HK_ResultCallback;

/// One copy of the active window's selection through the native library.
/// Unnamed, one step above normal priority.
class ChangeWindowThread : public DaemonThread {
public:
    explicit ChangeWindowThread(std::shared_ptr<HK_ResultCallback> resultCallback)
        : m_resultCallback(std::move(resultCallback))
    {
    }

protected:
    void run() noexcept override;

private:
    std::shared_ptr<HK_ResultCallback> m_resultCallback;
};
