#pragma once

#include <QString>
#include <QStringList>

class ProgressMonitor;

/// The search of a folder tree as the progress dialog runs it.
class SearchFileProgress {
public:
    /// `results` and `skip` belong to the caller and must outlive the run.
    SearchFileProgress(const QString& fileName, const QString& folder, const QStringList& skip, QStringList& results)
        : m_fileName(fileName), m_folder(folder), m_skip(skip), m_results(results)
    {
    }
    void run(ProgressMonitor& monitor);

private:
    QString m_fileName;
    QString m_folder;
    const QStringList& m_skip;
    QStringList& m_results;
};
