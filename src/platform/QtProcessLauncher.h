#pragma once

#include "ProcessLauncher.h"

/// The real launcher, on QProcess.
class QtProcessLauncher : public ProcessLauncher {
public:
    qint64 startDetached(const QString& program, const QStringList& arguments,
                         const QString& workingDirectory = QString()) override;
    ProcessResult run(const QString& program, const QStringList& arguments, qint64 timeoutMs) override;

    /// The executable a program text refers to, or a null text when there is
    /// none (a name is looked up on PATH, a path must be an executable file).
    static QString resolveProgram(const QString& program);
};
