#include "viewutils/ProgressRunner.h"

#include "util/AppLogger.h"
#include "util/ExceptionTextHelper.h"
#include "util/ExportException.h"
#include "util/KvException.h"
#include "util/Status.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/GuiThread.h"
#include "viewutils/ModalRun.h"
#include "viewutils/StatusRunnable.h"
#include "viewutils/UiHelper.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <atomic>
#include <pthread.h>
#include <thread>

namespace {

AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ProgressRunner"));
    return LOG;
}

// The monitor the operation sees: cancellation is an atomic flag the dialog
// sets; progress reaches the dialog through the GUI thread.
class DialogProgressMonitor : public ProgressMonitor {
public:
    explicit DialogProgressMonitor(QProgressDialog* dialog) : m_dialog(dialog) {}

    void beginTask(const QString& name, int totalWork) override
    {
        m_total = totalWork;
        m_worked = 0;
        post([name, totalWork](QProgressDialog* d) {
            d->setLabelText(name);
            d->setRange(0, totalWork > 0 ? totalWork : 0);
            d->setValue(0);
        });
    }
    void done() override
    {
        post([](QProgressDialog* d) {
            if (d->maximum() > 0)
                d->setValue(d->maximum());
        });
    }
    bool isCanceled() const override { return m_canceled.load(); }
    void setCanceled(bool canceled) override { m_canceled = canceled; }
    void setTaskName(const QString& name) override
    {
        post([name](QProgressDialog* d) { d->setLabelText(name); });
    }
    void subTask(const QString& name) override { setTaskName(name); }
    void worked(int work) override
    {
        if (work <= 0 || m_total <= 0)
            return;
        const int value = qMin(m_total.load(), m_worked += work);
        post([value](QProgressDialog* d) {
            if (d->maximum() > 0)
                d->setValue(qMin(value, d->maximum()));
        });
    }

private:
    void post(std::function<void(QProgressDialog*)> change)
    {
        QProgressDialog* dialog = m_dialog;
        // The dialog is the hand-off's context: once it is gone, nothing runs.
        GuiThread::asyncExec([dialog, change]() { change(dialog); }, dialog);
    }

    QProgressDialog* m_dialog;
    std::atomic<bool> m_canceled{false};
    std::atomic<int> m_total{0};
    std::atomic<int> m_worked{0};
};

QString abbreviate(const QString& text, int maxWidth)
{
    if (text.isNull() || text.size() <= maxWidth)
        return text;
    return text.left(maxWidth - 3) + QStringLiteral("...");
}

} // namespace

void ProgressRunner::showStatusDialog(QWidget* shell, const QString& title, const QString& message, const CompositeStatus& status)
{
    // The dialog's message, the status's message as the reason, and the
    // children (information, warnings and errors) as the details.
    QString text = message.isNull() ? status.message() : message;
    if (!message.isNull() && !status.message().isEmpty())
        text = message + QStringLiteral("\n\nReason:\n") + status.message();
    QStringList details;
    for (const auto& child : status.children()) {
        if (child && child->matches(IStatus::INFO | IStatus::WARNING | IStatus::ERROR))
            details.append(child->message());
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, shell);
    if (!details.isEmpty())
        box.setDetailedText(details.join(QStringLiteral("\n")));
    DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("errorStatus"), title, text, details.join(QStringLiteral("\n"))});
}

QString ProgressRunner::cleanMessage(const QString& message)
{
    return ExceptionTextHelper::stripNestedPrefix(message);
}

std::shared_ptr<CompositeStatus> ProgressRunner::buildStatus(const std::shared_ptr<const KvException>& failure)
{
    auto status = std::make_shared<CompositeStatus>(IStatus::OK, QString(), 0,
                                                    abbreviate(cleanMessage(failure ? failure->message() : QString()), 250),
                                                    failure ? failure->cause() : nullptr);
    for (const auto& link : ExceptionTextHelper::causeChain(failure)) {
        QString text = cleanMessage(link->message());
        if (dynamic_cast<const ExportException*>(link.get()) == nullptr)
            text = link->typeName() + QStringLiteral(":") + (text.isNull() ? QStringLiteral("null") : text);
        status->add(std::make_shared<Status>(IStatus::ERROR, QString(), 0, text));
    }
    return status;
}

bool ProgressRunner::runDefault(QWidget* shell, const QString& title, const QString& message,
                                RunnableWithProgress operation)
{
    return run(shell, title, message, true, std::move(operation));
}

bool ProgressRunner::run(QWidget* parent, const QString& title, const QString& message, bool cancelable,
                         RunnableWithProgress operation)
{
    // The parent may go while the operation runs (its window closed from
    // the tray): everything after the run asks whether it is still there.
    const QPointer<QWidget> shell(parent);
    RunOutcome outcome;
    try {
        StatusRunnable runnable(std::move(operation), &outcome);

        // On the heap and watched, as the parent deletes its children.
        const QPointer<QProgressDialog> dialog = new QProgressDialog(parent);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->setMinimumDuration(0);
        dialog->setRange(0, 0);
        if (!cancelable)
            dialog->setCancelButton(nullptr);
        DialogProgressMonitor monitor(dialog.data());
        QObject::connect(dialog.data(), &QProgressDialog::canceled, dialog.data(),
                         [&monitor]() { monitor.setCanceled(true); });

        const ModalRun marked;
        QEventLoop loop;
        std::atomic<bool> finished{false};
        dialog->show();
        std::thread worker([&]() {
            pthread_setname_np(pthread_self(), "ModalContext");
            runnable.run(monitor);
            finished = true;
            QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
        });
        loop.exec();
        // Only the worker ends this loop, unless the program is quitting
        // (every loop of the thread is told to end then): the operation is
        // asked to stop, so that the exit does not wait for the whole of it.
        if (!finished.load()) {
            log()->info(QStringLiteral("The program ends: the running operation is cancelled"));
            monitor.setCanceled(true);
            // Events still run meanwhile: the operation may be waiting for
            // the GUI thread. Its end posts the quit call, which wakes this.
            while (!finished.load())
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        worker.join();
        delete dialog.data();
    } catch (const std::exception& e) {
        UiHelper::showExceptionInShell(e, shell.data());
        return false;
    }

    if (outcome.exception) {
        try {
            log()->error(QStringLiteral("Exception while running.\nEx=") +
                         ExceptionTextHelper::fullStackTrace(outcome.exception.get()));
            const std::shared_ptr<CompositeStatus> status = buildStatus(outcome.exception);
            showStatusDialog(shell.data(), title, message, *status);
        } catch (const std::exception& e) {
            log()->errorWithCause(QStringLiteral("Exception while showing a failure"), e);
        }
    }
    return outcome.isEmpty();
}
