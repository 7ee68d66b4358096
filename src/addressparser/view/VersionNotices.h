#pragma once

#include <QPixmap>
#include <QString>

class PreferenceStore;

/// Where a version check shows its outcome; every call comes on the GUI
/// thread.
struct VersionNoticeContext {
    QString productTitle;
    QPixmap image;
    PreferenceStore* store = nullptr;
    bool popupForm = true;
};

class VersionNotices {
public:
    virtual ~VersionNotices() = default;
    virtual void newVersion(const VersionNoticeContext& context, const QString& newestVersion,
                            const QString& downloadAddress) = 0;
    virtual void noNewVersion(const VersionNoticeContext& context) = 0;
    /// Returns once the user has closed the error.
    virtual void serverError(const VersionNoticeContext& context) = 0;
};
