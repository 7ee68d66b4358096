#include "addressparser/export/ExportErrorDialog.h"

#include "util/KvException.h"
#include "util/Messages.h"
#include "util/Status.h"
#include "viewutils/ActiveShellQuery.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ProgressRunner.h"
#include "viewutils/ProgressStopBar.h"
#include "viewutils/ProgressThreadRunner.h"

#include <QMessageBox>

ExportErrorDialog::ExportErrorDialog(ProgressStopBar* bar) : m_bar(bar) {}

void ExportErrorDialog::run()
{
    QWidget* parent = ActiveShellQuery::activeShell();
    const std::shared_ptr<ProgressThreadRunner> job = m_bar ? m_bar->getJob() : nullptr;
    const std::shared_ptr<const KvException> failure = job ? job->getFailure() : nullptr;
    const QString heading = ViewUtilsMessages::getString(QStringLiteral("ProgressStopBar_Export_Error"));
    if (!failure) {
        const QString text = ViewUtilsMessages::getString(QStringLiteral("ProgressStopBar_Export_has_no_error"));
        QMessageBox box(QMessageBox::Information, heading, text, QMessageBox::Ok, parent);
        box.setDefaultButton(QMessageBox::Ok);
        DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("exportNoError"), heading, text, QString()});
        return;
    }
    // The same box and status as a failed operation under the progress
    // dialog: the cut message on top, one line per cause.
    ProgressRunner::showStatusDialog(parent, QStringLiteral("Error"), heading, *ProgressRunner::buildStatus(failure));
}
