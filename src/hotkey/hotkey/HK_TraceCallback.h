#pragma once

#include <QString>

class AppLogger;

/// The library's trace callback. Its texts (a key another program holds, an
/// X error) go to the log at fine level: they explain a hot key that does
/// not work, but are no failure of ours.
class HK_TraceCallback {
public:
    explicit HK_TraceCallback(AppLogger* logger) : m_logger(logger) {}
    void doCallback(const char* text) const;
    /// The C entry point; user is an HK_TraceCallback.
    static void call(void* user, const char* text);

private:
    AppLogger* m_logger;
};
