#pragma once

#include <QPixmap>
#include <QString>
#include <memory>

class AppLogger;
class PreferenceStore;
class VersionNotices;

/// Starts version checks. Each runs on a worker "NewVersionCheck" of the
/// lowest priority that never keeps the program alive.
class VersionChecker {
public:
    static AppLogger* logger();

    /// Returns at once. Without `notices` the outcome is shown by
    /// VersionNoticeShower. With no version server set, a check that shows
    /// no errors (the start-up one) does not run; that is logged once.
    static void start(PreferenceStore* store, const QString& productTitle, const QPixmap& image,
                      const QString& version, bool showNotAvailable, bool showErrors, bool popupForm,
                      std::shared_ptr<VersionNotices> notices = nullptr);

    /// The check's address base, "" when there is no version server.
    static QString versionBase(const PreferenceStore& store);
};
