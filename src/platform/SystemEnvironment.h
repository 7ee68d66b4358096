#pragma once

#include "PlatformEnvironment.h"

#include <QStringList>
#include <mutex>

/// The real environment: QDir's home and temporary folders.
class SystemEnvironment : public PlatformEnvironment {
public:
    ~SystemEnvironment() override;

    QString homeDirectory() const override;
    QString tempDirectory() const override;
    QString runtimeDirectory() const override;
    QString createTempFile(const QString& prefix, const QString& suffix) override;
    void deleteOnExit(const QString& path) override;

    /// Creates prefix + number + suffix in folder (shared with the test double).
    static QString createUniqueFile(const QString& folder, const QString& prefix, const QString& suffix);

private:
    std::mutex m_mutex;
    QStringList m_deleteOnExit;
};
