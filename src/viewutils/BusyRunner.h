#pragma once

#include <functional>

/// Runs work at once on the calling thread under the busy mouse cursor.
class BusyRunner {
public:
    /// Failures of `action` go to the caller; the cursor is restored either
    /// way. Without a GUI, or off the GUI thread, the action runs plainly.
    static void run(const std::function<void()>& action);
};
