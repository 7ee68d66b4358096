#pragma once

#include <QString>

/// Appends what an export sent to "export.log" in the working directory:
/// the date and time, " - Export: ", the first text, a line feed, the second
/// text and an empty line. UTF-8, line feeds only.
class ExportLogWriter {
public:
    /// Never raises: a file that cannot be written (or a missing text) is
    /// reported on standard error and the entry is dropped. Each entry goes
    /// out in one append, so entries of parallel callers stay whole.
    static void log(const QString& first, const QString& second);
};
