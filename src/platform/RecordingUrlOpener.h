#pragma once

#include "UrlOpener.h"

#include <QList>
#include <mutex>

/// Test double: records the URLs and answers with a preset outcome.
class RecordingUrlOpener : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
    void setSucceeds(bool succeeds);
    QList<QUrl> urls() const;

private:
    mutable std::mutex m_mutex;
    QList<QUrl> m_urls;
    bool m_succeeds = true;
};
