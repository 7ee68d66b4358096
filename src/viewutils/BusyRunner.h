#pragma once

#include <functional>

/// Shows the wait cursor while a short synchronous action runs on this thread.
class BusyRunner {
public:
    /// Failures of `action` go to the caller; the cursor is restored either
    /// way. Without a GUI, or off the GUI thread, the action runs plainly.
    static void run(const std::function<void()>& action);
};
