#pragma once

#include <QObject>
#include <functional>

/// Sets a flag of a GUI object later on the GUI thread, from any thread.
class AsyncFlagRunner {
public:
    /// `setFlag(flag)` runs on the GUI thread; it is dropped when `target`
    /// (if given) is deleted first.
    static void post(std::function<void(bool)> setFlag, bool flag, QObject* target = nullptr);
};
