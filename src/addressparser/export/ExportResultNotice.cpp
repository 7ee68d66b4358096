#include "ExportResultNotice.h"

#include "ExportCancelExceptions.h"
#include "util/AppLogger.h"
#include "util/ExceptionMessages.h"
#include "util/ExceptionTextHelper.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "util/Status.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/DontShowAgainMessageDialog.h"
#include "viewutils/ProgressJobThread.h"
#include "viewutils/ProgressThreadManager.h"
#include "viewutils/ProgressThreadRunner.h"
#include "viewutils/UiHelper.h"

#include <QMessageBox>

namespace {
QString text(const char* key)
{
    return ExportEditionMessages::getString(QLatin1String(key));
}

void appendStatus(const IStatus& status, int depth, QStringList& lines)
{
    lines.append(QString(depth * 2, QLatin1Char(' ')) + status.message());
    for (const auto& child : status.children()) {
        if (child)
            appendStatus(*child, depth + 1, lines);
    }
}
} // namespace

ExportResultNotice::ExportResultNotice(std::shared_ptr<ProgressJobThread> thread,
                                       std::shared_ptr<ProgressThreadRunner> runner, QWidget* mainWindow,
                                       PreferenceStore* fallbackStore)
    : m_thread(std::move(thread))
    , m_runner(std::move(runner))
    , m_mainWindow(mainWindow)
    , m_fallbackStore(fallbackStore)
{
}

void ExportResultNotice::install(ProgressThreadManager& manager, QWidget* mainWindow, PreferenceStore* fallbackStore)
{
    QPointer<QWidget> window(mainWindow);
    manager.setResultNoticeHandler(
        [window, fallbackStore](const std::shared_ptr<ProgressJobThread>& thread,
                                const std::shared_ptr<ProgressThreadRunner>& runner) {
            ExportResultNotice(thread, runner, window.data(), fallbackStore).run();
        });
}

void ExportResultNotice::run()
{
    const std::shared_ptr<const KvException> failure = m_runner ? m_runner->getFailure() : nullptr;
    QWidget* parent = m_thread ? m_thread->getActiveShell() : nullptr;
    // The window the job started from was closed meanwhile: no notice on
    // another window; a failure still reaches the user without a parent.
    const bool startWindowClosed = parent == nullptr && m_thread && m_thread->hadActiveShell();
    if (parent == nullptr && !startWindowClosed)
        parent = m_mainWindow.data();
    if (parent == nullptr) {
        if (failure)
            UiHelper::showErrorInShell(text("AbstractExport_Cannot_Create_Contact"), *failure, nullptr);
        return;
    }
    parent->raise();
    parent->activateWindow();

    PreferenceStore* store = m_runner && m_runner->getPreferenceStore() ? m_runner->getPreferenceStore()
                                                                        : m_fallbackStore;
    if (!failure) {
        showNotice(parent, store, "AbstractExport_The_Contact_was_exported", QStringLiteral("hide_export_success_dialog"));
        return;
    }
    if (dynamic_cast<const UserCancelExportException*>(failure.get()) != nullptr) {
        showNotice(parent, store, "AbstractExport_Export_was_canceled", QStringLiteral("hide_export_canceled_dialog"));
        return;
    }

    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ProgressThreadRunner"));
    LOG->errorWithCause(QStringLiteral("Export failed"), failure.get());
    QStringList details;
    if (const std::shared_ptr<CompositeStatus> status = ExceptionMessages::getMessage(failure))
        appendStatus(*status, 0, details);
    const QString title = QStringLiteral("Error");
    const QString message = text("AbstractExport_Cannot_Create_Contact");
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
    box.setDetailedText(details.join(QLatin1Char('\n')));
    DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("errorStatus"), title, message, box.detailedText()});
}

void ExportResultNotice::showNotice(QWidget* parent, PreferenceStore* store, const char* messageKey,
                                    const QString& hideKey)
{
    if (store != nullptr && store->getBoolean(hideKey))
        return;
    DontShowAgainMessageDialog dialog(parent, text("AbstractExport_ExportInformation"), QPixmap(), text(messageKey),
                                      QMessageBox::Information, {text("AbstractExport_Ok")}, 0);
    dialog.open();
    if (store != nullptr)
        store->setValue(hideKey, dialog.isDontShowAgain());
}
