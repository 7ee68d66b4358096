#pragma once

#include <atomic>

/// The kill flag of one step run: written once (to true) by the waiting
/// thread, read by the worker. Also serves as a plain shared stop flag.
class ParseFlag {
public:
    bool isSet() const { return m_set.load(std::memory_order_acquire); }
    void set() { m_set.store(true, std::memory_order_release); }

private:
    std::atomic<bool> m_set{false};
};
