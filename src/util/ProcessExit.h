#pragma once

/// The end of a process that may still have parser steps running on
/// worker threads: an abandoned step goes on reading the parser's tables and
/// Qt's own globals, so the process must not tear those down under it.
class ProcessExit {
public:
    /// Flushes standard output and error, closes the log file and gives up
    /// the lock of the settings (the store itself stays for threads that
    /// still read it), then ends the process with `code` without running the
    /// destructors of static objects or atexit handlers. Callers save their
    /// settings before.
    [[noreturn]] static void now(int code);
};
