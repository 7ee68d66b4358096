#include "BugReportSender.h"

#include "ErrorStatusBox.h"
#include "FeedbackSites.h"
#include "ModifyProxyErrorDialog.h"

#include "addressparser/AppConstants.h"
#include "addressparser/IMainWindow.h"
#include "platform/HttpClientProxySetup.h"
#include "util/AppLogger.h"
#include "util/ChosenFileReader.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ProgressRunner.h"
#include "util/ProgressMonitor.h"

#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <mutex>
#include <optional>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("BugReportSender"));
    return LOG;
}

QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}

std::mutex timeoutsMutex;
HttpTimeouts uploadTimeouts;

QString sizeMessage()
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return MessageFormat::format(msg("SendBugDialog_AttachmentFilesize_extends_the_limit_of_0_bytes"),
                                 {locale.toString(BugReportSender::MAX_ATTACHMENT_BYTES)});
}

void attachmentError(QWidget* parent, const QString& message)
{
    const QString title = msg("SendBugDialog_AttachmentAttachmentError");
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
    DialogAnswerSeam::exec(box, {QStringLiteral("error"), title, message, QString()});
}

/// The outcome of the upload worker.
struct UploadResult {
    int status = 0;
    QByteArray body;
    bool connectFailure = false;
    /// The user (or the program's exit) stopped the upload.
    bool cancelled = false;
    QString failureText;
    std::shared_ptr<KvException> failure;
};

/// Runs the request on a worker under a progress window whose Cancel (or
/// the program's exit) aborts it; the GUI thread keeps serving events.
UploadResult runUpload(QWidget* parent, const HttpRequest& request, const PreferenceStore& store)
{
    UploadResult result;
    HttpTimeouts timeouts;
    {
        std::lock_guard<std::mutex> lock(timeoutsMutex);
        timeouts = uploadTimeouts;
    }
    const bool ended = ProgressRunner::run(parent, msg("SendBugDialog_Error"), msg("SendBugDialog_Error_connecting_Bug_Server"),
                                           true, [&](ProgressMonitor& monitor) {
        monitor.beginTask(msg("SendBugDialog_Sending_the_request"), ProgressMonitor::UNKNOWN);
        try {
            HttpClient client(timeouts);
            HttpClientProxySetup::configure(client, store);
            client.setCancelCheck([&monitor]() { return monitor.isCanceled(); });
            const HttpResponse response = client.execute(request);
            result.status = response.statusCode;
            result.body = response.body;
        } catch (const RequestCancelledException&) {
            result.cancelled = true;
        } catch (const IOException& failure) {
            result.connectFailure = true;
            result.failureText = failure.message();
            result.failure = std::make_shared<IOException>(failure);
        } catch (const std::exception& failure) {
            result.failureText = QString::fromLocal8Bit(failure.what());
        }
        if (monitor.isCanceled())
            result.cancelled = true;
    });
    if (!ended)
        result.cancelled = true;
    return result;
}
} // namespace

void BugReportSender::setTimeouts(const HttpTimeouts& timeouts)
{
    std::lock_guard<std::mutex> lock(timeoutsMutex);
    uploadTimeouts = timeouts;
}

QString BugReportSender::reportId(const QString& applicationName, const QString& version)
{
    return applicationName + QLatin1Char('_') + version + QLatin1Char('_') + AppConstants::BUILD_ID;
}

QString BugReportSender::timeText(const QDateTime& time)
{
    const QLocale locale;
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    if (!timeFormat.contains(QStringLiteral("ss")))
        timeFormat.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
    return locale.toString(time.date(), QLocale::ShortFormat) + QLatin1Char(' ') + locale.toString(time.time(), timeFormat);
}

HttpForm::Fields BugReportSender::reportFields(const QString& reportId, const QDateTime& time, const QString& email,
                                               const QString& request, const QString& data)
{
    return {{QStringLiteral("app"), reportId},
            {QStringLiteral("time"), timeText(time)},
            {QStringLiteral("name"), email},
            {QStringLiteral("problem"), request},
            {QStringLiteral("data"), data}};
}

bool BugReportSender::sendBug(QWidget* parent, IMainWindow* application, const QString& reportId,
                              const QString& email, const QString& request, const QString& data,
                              const QString& attachment)
{
    const QString error = msg("SendBugDialog_Error");
    try {
        const HttpForm::Fields fields = reportFields(reportId, QDateTime::currentDateTime(), email, request, data);
        const QString path = JavaString::trim(attachment);
        std::optional<HttpForm::FilePart> file;
        if (!path.isEmpty()) {
            const QFileInfo info(path);
            // Read at most one byte past the limit: a file that grew meanwhile
            // is refused, not sent cut; a pipe or device is never read.
            const ChosenFileReader::Result read = ChosenFileReader::read(path, MAX_ATTACHMENT_BYTES);
            if (read.failure == ChosenFileReader::Failure::TooLarge) {
                attachmentError(parent, sizeMessage());
                return false;
            }
            if (!read.ok()) {
                attachmentError(parent, msg("SendBugDialog_AttachmentFile_does_not_exist"));
                return false;
            }
            const QByteArray content = read.bytes;
            file = HttpForm::FilePart{info.fileName(), info.fileName(), content};
        }
        PreferenceStore* store = application ? application->getPreferenceStore() : nullptr;
        const QString address = store ? FeedbackSites::supportUrl(*store) : QString();
        if (address.isEmpty()) {
            // Nothing was tried, so neither the network nor the proxy is to blame.
            log()->info(QStringLiteral("No support server is set (setting links.support_url): the request is not sent."));
            ErrorStatusBox::show(parent, error, msg("SendBugDialog_No_Support_Server"),
                                 msg("SendBugDialog_No_Support_Server_Reason"));
            return false;
        }
        UploadResult result;
        {
            const QUrl url(address);
            const HttpRequest httpRequest =
                file ? HttpForm::postMultipart(url, fields, *file) : HttpForm::postForm(url, fields);
            PreferenceStore none;
            result = runUpload(parent, httpRequest, store ? *store : none);
        }
        if (result.cancelled) {
            log()->info(QStringLiteral("The support request was not sent: cancelled"));
            return false;
        }
        if (result.connectFailure) {
            log()->error(QStringLiteral("Cannot send the support request: ") + result.failureText);
            ModifyProxyErrorDialog(parent, application, error, msg("SendBugDialog_Error_connecting_Bug_Server"),
                                   msg("SendBugDialog_Cannot_connect_Bug_Server_May_be_you_have_to_check_your_proxy_"
                                       "settings_in_preference"))
                .openModal();
            return false;
        }
        if (!result.failureText.isNull() || result.status < 200 || result.status > 299) {
            log()->error(QStringLiteral("The support server did not take the request: ") +
                         (result.failureText.isNull() ? QStringLiteral("status ") + QString::number(result.status)
                                                      : result.failureText));
            ErrorStatusBox::show(parent, error, msg("SendBugDialog_Error_connecting_Bug_Server"),
                                 msg("SendBugDialog_Cannot_connect_Bug_Server_May_be_you_have_to_check_your_proxy_"
                                     "settings_in_preference"));
            return false;
        }
        log()->info(QStringLiteral("Data from server: ") + QString::fromUtf8(result.body));
        log()->info(QStringLiteral("Connected to BugBase"));
        return true;
    } catch (const std::exception& failure) {
        log()->errorWithCause(QStringLiteral("Cannot send the support request"), failure);
        ErrorStatusBox::show(parent, error, msg("SendBugDialog_Error_connecting_Bug_Server"),
                             msg("SendBugDialog_Cannot_connect_Bug_Server_May_be_you_have_to_check_your_proxy_"
                                 "settings_in_preference"));
        return false;
    }
}
