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
    const int port = store.getInt(QStringLiteral("http.proxyPort"));
    if (host.isEmpty())
        throw IOException(QStringLiteral("The proxy is switched on but has no host"));
    if (port <= 0 || port > 65535)
        throw IOException(QStringLiteral("The proxy port %1 is not a valid port").arg(port));
    client.setProxy(host, quint16(port));
}
