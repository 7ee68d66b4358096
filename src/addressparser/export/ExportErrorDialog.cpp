#include "addressparser/export/ExportErrorDialog.h"

#include "util/IStatus.h"
#include "util/KvException.h"
#include "util/Messages.h"
#include "util/Status.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ProgressRunner.h"
#include "viewutils/ProgressThreadRunner.h"

#include <QMessageBox>
#include <QStringList>

void ExportErrorDialog::run(QWidget* parent, const std::shared_ptr<ProgressThreadRunner>& job)
{
    const QString title = ViewUtilsMessages::getString(QStringLiteral("ProgressStopBar_Export_Error"));
    const std::shared_ptr<const KvException> failure = job ? job->getFailure() : nullptr;
    if (!failure) {
        const QString text = ViewUtilsMessages::getString(QStringLiteral("ProgressStopBar_Export_has_no_error"));
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
        DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("exportNoError"), title, text, QString()});
        return;
    }
    // The same status the progress runner builds: the cut message on top,
    // one entry per element of the cause chain, typed unless an export failure.
    const auto status = ProgressRunner::buildStatus(failure);
    QStringList details;
    for (const auto& child : status->children()) {
        if (child && child->matches(IStatus::INFO | IStatus::WARNING | IStatus::ERROR))
            details.append(child->message());
    }
    QString text = title;
    if (!status->message().isEmpty())
        text += QStringLiteral("\n\nReason:\n") + status->message();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, parent);
    box.setDetailedText(details.join(QStringLiteral("\n")));
    DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("exportError"), QStringLiteral("Error"), text,
                                              details.join(QStringLiteral("\n"))});
}
