#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <memory>

class PreferenceStore;
class VersionNotices;

/// What the version server's answer means for the running version.
struct VersionCheckOutcome {
    bool newer = false;
    QString newestVersion;
    QString downloadAddress;
};

/// One check against the version server, run on its own worker. The
/// outcome goes to the GUI thread: a found version and "not available"
/// without waiting, a failed check (when errors are shown) waiting until
/// its notice is closed.
class VersionCheckThread {
public:
    VersionCheckThread(PreferenceStore* store, const QString& productTitle, const QPixmap& image,
                       const QString& version, bool showNotAvailable, bool showErrors, bool popupForm,
                       std::shared_ptr<VersionNotices> notices);

    /// The whole check; nothing leaves it.
    void run();

    /// base + title with blanks as "_" + "_version?v=" + version.
    static QString checkAddress(const QString& base, const QString& productTitle, const QString& version);
    /// The answer's non-empty lines; a line's final CR is dropped first.
    static QStringList answerLines(const QString& answer);
    /// Compares dotted versions part by part: numbers by value, anything
    /// else as text; a missing part counts as 0. Negative, 0 or positive.
    static int compareVersions(const QString& left, const QString& right);
    /// The first three lines decide: this product, a newer version and a
    /// web address (http or https) to download it from.
    static VersionCheckOutcome evaluate(const QString& answer, const QString& productTitle, const QString& version);

    QString getProductTitle() const { return m_productTitle; }
    PreferenceStore* getPreferenceStore() const { return m_store; }
    QPixmap getImage() const { return m_image; }
    bool isPopupForm() const { return m_popupForm; }

private:
    PreferenceStore* m_store;
    QString m_productTitle;
    QPixmap m_image;
    QString m_version;
    bool m_showNotAvailable;
    bool m_showErrors;
    bool m_popupForm;
    std::shared_ptr<VersionNotices> m_notices;
};
