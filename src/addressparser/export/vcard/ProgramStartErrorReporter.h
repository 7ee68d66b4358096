#pragma once

#include "util/ExportException.h"

#include <QString>

/// Turns a program that would not start into the export's failure, so the
/// job's error dialog reports it once (with the command line and the reason)
/// and the job is not counted as exported.
class ProgramStartErrorReporter {
public:
    static QString title() { return QStringLiteral("Error Starting Program"); }
    /// "Error Starting Program\nCannot execute command: <command line>\n<reason>".
    static ExportException failure(const QString& commandLine, const std::shared_ptr<const KvException>& cause);
};
