#pragma once

#include <QString>
#include <mutex>

class AppLogger;

/// The library's result callback of one copy of the active window's
/// selection. Written by the library's thread, read by the waiting caller;
/// it is shared by both (std::shared_ptr), so a late answer after the
/// caller gave up lands in a still living object and is simply dropped.
class HK_ResultCallback {
public:
    explicit HK_ResultCallback(AppLogger* logger) : m_logger(logger) {}
    /// Keeps the text trimmed (null counts as empty); the code is ignored.
    void doCallback(int code, const char* text);
    /// The text, or a null QString when the library has not called back.
    QString result() const;
    AppLogger* logger() const { return m_logger; }
    /// The C entry point; user is an HK_ResultCallback.
    static void call(void* user, int code, const char* text);

private:
    AppLogger* m_logger;
    mutable std::mutex m_mutex;
    QString m_result;
};
