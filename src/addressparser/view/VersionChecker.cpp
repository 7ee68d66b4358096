/*
 * Starts a version check on a background thread and supplies the logger and address base that the
 * check and its notices share. The caller gets control back once the thread is started; results
 * arrive later through the notices object.
 */
#include "VersionChecker.h"

#include "FeedbackSites.h"
#include "VersionCheckThread.h"
#include "VersionNoticeShower.h"

#include "util/AppLogger.h"

#include <QThread>
#include <atomic>

AppLogger* VersionChecker::logger()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("VersionChecker"));
    return LOG;
}

QString VersionChecker::versionBase(const PreferenceStore& store)
{
    return FeedbackSites::versionBase(store);
}

void VersionChecker::start(PreferenceStore* store, const QString& productTitle, const QPixmap& image,
                           const QString& version, bool showNotAvailable, bool showErrors, bool popupForm,
                           std::shared_ptr<VersionNotices> notices)
{
    // A check that shows errors goes on without a base, so that run fails and the user learns why.
    if (!showErrors && versionBase(*store).isEmpty()) {
        static std::atomic_bool logged{false};
        // exchange returns the former value, so just the first caller logs, even with several
        // threads.
        if (!logged.exchange(true))
            logger()->info(QStringLiteral("No version server is set (links.version_base): no version check."));
        return;
    }
    if (!notices)
        notices = std::make_shared<VersionNoticeShower>();
    auto check = std::make_shared<VersionCheckThread>(store, productTitle, image, version, showNotAvailable,
                                                      showErrors, popupForm, std::move(notices));
    // The lambda's shared pointer keeps the check alive for as long as the thread function needs
    // it.
    QThread* thread = QThread::create([check] { check->run(); });
    thread->setObjectName(QStringLiteral("NewVersionCheck"));
    // The thread has no parent, so it deletes itself once finished.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::LowestPriority);
}
