#include "HttpClientProxySetup.h"

#include "HttpClient.h"

#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/PreferenceStore.h"

void HttpClientProxySetup::configure(HttpClient& client, const PreferenceStore& store)
{
    if (!store.getBoolean(QStringLiteral("http.proxySet")))
        return;
    const QString host = JavaString::trim(store.getString(QStringLiteral("http.proxyHost")));
    // The settings page stores the port as typed, so name the text itself.
    const QString portText = JavaString::trim(store.getString(QStringLiteral("http.proxyPort")));
    bool isNumber = false;
    const int port = portText.toInt(&isNumber);
    if (host.isEmpty())
        throw IOException(QStringLiteral("The proxy is switched on but has no host"));
    if (!isNumber || port <= 0 || port > 65535)
        throw IOException(QStringLiteral("The proxy port \"%1\" is not a whole number from 1 to 65535").arg(portText));
    client.setProxy(host, quint16(port));
}
