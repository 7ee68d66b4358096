#include "viewutils/UiHelper.h"

#include "util/AppLogger.h"
#include "util/ExceptionTextHelper.h"
#include "util/KvException.h"
#include "viewutils/ActiveShellQuery.h"
#include "viewutils/ErrorDetailsDialog.h"
#include "viewutils/GuiThread.h"

#include <QFile>
#include <QWidget>
#include <memory>
#include <mutex>

namespace {

AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("UiHelper"));
    return LOG;
}

QString orNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("null") : text;
}

std::shared_ptr<const KvException> asKv(const std::exception& failure)
{
    return KvException::fromStd(failure);
}

QString buildPrefix()
{
    return QStringLiteral("Build: ") + QString::fromLatin1(UiHelper::BUILD_ID) + QStringLiteral(": ");
}

std::mutex g_registryMutex;
ImageRegistry* g_registry = nullptr;

} // namespace

QString UiHelper::failureMessage(const KvException& failure)
{
    QString message = failure.localizedMessage();
    const std::shared_ptr<const KvException> cause = failure.cause();
    if (cause) {
        const QString causeMessage = cause->localizedMessage();
        if (!causeMessage.isNull()) {
            if (message.isNull())
                message = causeMessage;
            else if (message.compare(causeMessage, Qt::CaseInsensitive) != 0)
                message = message + QStringLiteral("\n\nReason:\n") + causeMessage;
        }
    }
    return message;
}

void UiHelper::report(const QString& logText, const QString& title, const QString& message,
                      const QString& details, QWidget* parent)
{
    try {
        // The entry comes first: it must exist even when no box can be shown.
        log()->error(buildPrefix() + logText);

        QWidget* shell = parent != nullptr ? parent : ActiveShellQuery::activeShell();
        if (shell == nullptr)
            return;
        QPointer<QWidget> guardedShell(shell);
        const QString boxTitle = title.isNull() ? QStringLiteral("Error") : title;
        GuiThread::syncExec([=]() {
            if (guardedShell.isNull())
                return;
            ErrorDetailsDialog(message, details, guardedShell.data(), boxTitle).run();
        });
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("Exception while showing an error"), e);
    } catch (...) {
        log()->error(QStringLiteral("Unknown exception while showing an error"));
    }
}

void UiHelper::showErrorText(const QString& title, const QString& message, const QString& details, QWidget* parent)
{
    report(orNull(title) + QStringLiteral("\n") + orNull(message) + QStringLiteral("\n") + orNull(details), title,
           message, details, parent);
}

void UiHelper::showErrorInShell(const QString& text, const std::exception& failure, QWidget* parent)
{
    const std::shared_ptr<const KvException> kv = asKv(failure);
    const QString message = failureMessage(*kv);
    const QString trace = ExceptionTextHelper::fullStackTrace(kv.get());
    report(orNull(text) + QStringLiteral("\n") + orNull(message) + QStringLiteral("\n") + trace, text, message, trace,
           parent);
}

void UiHelper::showError(const QString& text, const std::exception& failure)
{
    showErrorInShell(text, failure, nullptr);
}

void UiHelper::showExceptionInShell(const std::exception& failure, QWidget* parent)
{
    showErrorInShell(QString(), failure, parent);
}

void UiHelper::showException(const std::exception& failure)
{
    showErrorInShell(QString(), failure, nullptr);
}

ImageRegistry& UiHelper::getImageRegistry()
{
    std::lock_guard<std::mutex> lock(g_registryMutex);
    if (g_registry == nullptr)
        g_registry = new ImageRegistry(); // lives as long as the program
    return *g_registry;
}

void UiHelper::disposeImageRegistry()
{
    std::lock_guard<std::mutex> lock(g_registryMutex);
    if (g_registry != nullptr)
        g_registry->dispose();
}

void UiHelper::registerDescriptor(ImageRegistry& registry, const QString& filename)
{
    const QString path = QStringLiteral(":/icon/") + filename;
    registry.put(filename, QFile::exists(path) ? ImageDescriptor::fromResource(path) : ImageDescriptor::missingImage());
}

ImageDescriptor UiHelper::getImageDescriptor(const QString& filename)
{
    if (filename.isNull())
        throw IllegalStateException(QStringLiteral("Assertion failed: Value of filename is null."));
    ImageRegistry& registry = getImageRegistry();
    ImageDescriptor descriptor = registry.getDescriptor(filename);
    if (descriptor.isValid())
        return descriptor;
    registerDescriptor(registry, filename);
    return registry.getDescriptor(filename);
}

QPixmap UiHelper::getImage(const QString& filename)
{
    if (filename.isNull())
        throw IllegalStateException(QStringLiteral("Assertion failed: Value of filename is null."));
    ImageRegistry& registry = getImageRegistry();
    QPixmap image = registry.get(filename);
    if (!image.isNull())
        return image;
    if (!registry.getDescriptor(filename).isValid())
        registerDescriptor(registry, filename);
    return registry.get(filename);
}
