#include "RecordingUrlOpener.h"

bool RecordingUrlOpener::openUrl(const QUrl& url)
{
    std::lock_guard lock(m_mutex);
    m_urls.append(url);
    return m_succeeds;
}

void RecordingUrlOpener::setSucceeds(bool succeeds)
{
    std::lock_guard lock(m_mutex);
    m_succeeds = succeeds;
}

QList<QUrl> RecordingUrlOpener::urls() const
{
    std::lock_guard lock(m_mutex);
    return m_urls;
}

bool RecordingUrlOpener::openAddress(const QString& address)
{
    {
        std::lock_guard lock(m_mutex);
        m_addresses.append(address);
    }
    return openUrl(QUrl(address));
}

QStringList RecordingUrlOpener::addresses() const
{
    std::lock_guard lock(m_mutex);
    return m_addresses;
}
