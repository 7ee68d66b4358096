#pragma once

#include "UrlOpener.h"

#include <QList>
#include <QStringList>
#include <mutex>

/// Test double: records the URLs and answers with a preset outcome.
class RecordingUrlOpener : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
    /// Records the text too (see addresses()), then as openUrl.
    bool openAddress(const QString& address) override;
    void setSucceeds(bool succeeds);
    QList<QUrl> urls() const;
    /// The addresses handed over as text, unchanged.
    QStringList addresses() const;

private:
    mutable std::mutex m_mutex;
    QList<QUrl> m_urls;
    QStringList m_addresses;
    bool m_succeeds = true;
};
