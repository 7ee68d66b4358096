#pragma once

/// The end of a process that may still have parser steps running on
/// worker threads: an abandoned step goes on reading the parser's tables and
/// Qt's own globals, so the process must not tear those down under it.
class ProcessExit {
public:
    /// Flushes standard output and error and ends the process with `code`
    /// without running the destructors of static objects or atexit
    /// handlers. The log needs nothing more: every entry reaches its file as
    /// it is written. Callers save their settings before.
    [[noreturn]] static void now(int code);
};
