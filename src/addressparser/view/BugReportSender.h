#pragma once

#include "platform/HttpClient.h"
#include "platform/HttpForm.h"

#include <QDateTime>
#include <QString>

class IMainWindow;
class PreferenceStore;
class QWidget;

/// The upload of a support request or crash report to the support server.
class BugReportSender {
public:
    static constexpr qint64 MAX_ATTACHMENT_BYTES = 1048576;

    /// Sends the report and tells the user about every failure itself; true
    /// only when the server took it (a status of 2xx). `attachment` null or
    /// blank: no file, a URL-encoded form; else multipart with the file.
    /// A progress window with Cancel is shown meanwhile; a cancel (or the
    /// program's exit) stops the upload, shows nothing and gives false.
    static bool sendBug(QWidget* parent, IMainWindow* application, const QString& reportId, const QString& email,
                        const QString& request, const QString& data, const QString& attachment);

    /// "app", "time", "name", "problem", "data" in this order.
    static HttpForm::Fields reportFields(const QString& reportId, const QDateTime& time, const QString& email,
                                         const QString& request, const QString& data);
    /// Short date and the time with seconds, in the default locale.
    static QString timeText(const QDateTime& time);
    /// The id a report is filed under: name_version_build.
    static QString reportId(const QString& applicationName, const QString& version);

    /// Time-outs of the upload (tests shorten them).
    static void setTimeouts(const HttpTimeouts& timeouts);
};
