#pragma once

#include <QString>

class ErrorList;
class ProgressMonitor;

/// The exhibitor load as an operation with progress, for a progress runner:
/// the loader's text (null after a failure) lands in `result`.
class ExhibitorLoadOperation {
public:
    ExhibitorLoadOperation(QString& result, ErrorList& errors, const QString& url)
        : m_result(result), m_errors(errors), m_url(url)
    {
    }
    void run(ProgressMonitor& monitor);
    /// Whether the list linked to more exhibitors than were read.
    bool wasCut() const { return m_cut; }

private:
    QString& m_result;
    ErrorList& m_errors;
    QString m_url;
    bool m_cut = false;
};
