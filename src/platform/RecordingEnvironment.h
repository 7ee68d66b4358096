#pragma once

#include "PlatformEnvironment.h"

#include <QStringList>
#include <mutex>

/// Test double: home and temporary folders chosen by the test; temporary
/// files are real files in that folder, and exit deletions are recorded only.
class RecordingEnvironment : public PlatformEnvironment {
public:
    RecordingEnvironment(const QString& homeDirectory, const QString& tempDirectory);

    QString homeDirectory() const override;
    QString tempDirectory() const override;
    QString runtimeDirectory() const override;
    /// Empty (no runtime folder) until set.
    void setRuntimeDirectory(const QString& path);
    QString createTempFile(const QString& prefix, const QString& suffix) override;
    void deleteOnExit(const QString& path) override;

    QStringList createdFiles() const;
    QStringList filesToDeleteOnExit() const;

private:
    mutable std::mutex m_mutex;
    QString m_home;
    QString m_temp;
    QString m_runtime;
    QStringList m_created;
    QStringList m_deleteOnExit;
};
