#include "ProxyState.h"

#include "SystemProperties.h"

#include "util/AppLogger.h"
#include "util/AssertUtil.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/PreferenceStore.h"

namespace {
AppLogger* log()
{
    static AppLogger* const logger = AppLogger::getLogger(QStringLiteral("ProxyState"));
    return logger;
}

const QString PROXY_SET = QStringLiteral("http.proxySet");
const QString HTTP_HOST = QStringLiteral("http.proxyHost");
const QString HTTP_PORT = QStringLiteral("http.proxyPort");
const QString HTTPS_HOST = QStringLiteral("https.proxyHost");
const QString HTTPS_PORT = QStringLiteral("https.proxyPort");

} // namespace

// The four restored properties come first, in the order popState writes them.
const std::array<const char*, ProxyState::SAVED_COUNT> ProxyState::SAVED_KEYS = {
    "http.proxyHost",  "http.proxyPort",     "https.proxyHost", "https.proxyPort",
    "http.proxyUser",  "http.proxyPassword", "https.proxyUser", "https.proxyPassword"};

ProxyState::ProxyState(PreferenceStore* store) : m_store(store)
{
    AssertUtil::isNotNull(store, QStringLiteral("preferenceStore"));
}

QNetworkProxy ProxyState::proxyFromProperties()
{
    if (SystemProperties::get(PROXY_SET).compare(QLatin1String("true"), Qt::CaseInsensitive) != 0)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const QString host = JavaString::trim(SystemProperties::get(HTTP_HOST));
    bool ok = false;
    const uint port = JavaString::trim(SystemProperties::get(HTTP_PORT)).toUInt(&ok);
    if (host.isEmpty() || !ok || port == 0 || port > 65535) {
        log()->warn(QStringLiteral("The proxy is switched on without a host and port; connecting directly"));
        return QNetworkProxy(QNetworkProxy::NoProxy);
    }
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port));
}

void ProxyState::pushState()
{
    if (m_pushed)
        AssertUtil::fail(QStringLiteral("proxy already in pushState"));
    m_pushed = true;

    m_savedProxySet = SystemProperties::get(PROXY_SET).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    for (int i = 0; i < SAVED_COUNT; ++i)
        m_saved[i] = SystemProperties::get(QLatin1String(SAVED_KEYS[i]));
    m_savedApplicationProxy = QNetworkProxy::applicationProxy();

    if (m_store->getBoolean(PROXY_SET)) {
        const QString host = m_store->getString(HTTP_HOST);
        const QString port = m_store->getString(HTTP_PORT);
        SystemProperties::set(PROXY_SET, QStringLiteral("true"));
        SystemProperties::set(HTTP_HOST, host);
        SystemProperties::set(HTTPS_HOST, host);
        SystemProperties::set(HTTP_PORT, port);
        SystemProperties::set(HTTPS_PORT, port);
    } else {
        SystemProperties::set(PROXY_SET, QStringLiteral("false"));
        for (const QString& key : {HTTP_HOST, HTTP_PORT, HTTPS_HOST, HTTPS_PORT})
            SystemProperties::set(key, QStringLiteral(""));
    }
    QNetworkProxy::setApplicationProxy(proxyFromProperties());
}

void ProxyState::popState()
{
    if (!m_pushed)
        AssertUtil::fail(QStringLiteral("proxy on in pushState"));
    SystemProperties::set(PROXY_SET, m_savedProxySet ? QStringLiteral("true") : QStringLiteral("false"));
    // User and password were saved with the rest but are left as they are.
    for (int i = 0; i < 4; ++i) {
        const QString key = QLatin1String(SAVED_KEYS[i]);
        if (m_saved[i].isNull())
            SystemProperties::remove(key);
        else
            SystemProperties::set(key, m_saved[i]);
    }
    QNetworkProxy::setApplicationProxy(m_savedApplicationProxy);
    m_pushed = false;
}
