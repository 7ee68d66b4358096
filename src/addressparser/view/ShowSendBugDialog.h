#pragma once

#include <QString>

class IMainWindow;

/// How every opener opens the support request: the report id from the
/// application's name and version, under the busy cursor.
class ShowSendBugDialog {
public:
    ShowSendBugDialog(IMainWindow* application, const QString& request, const QString& data)
        : m_application(application), m_request(request), m_data(data)
    {
    }
    void run() const;

private:
    IMainWindow* m_application;
    QString m_request;
    QString m_data;
};
