#pragma once

#include "HttpMessage.h"

#include "util/KvException.h"

#include <QString>
#include <functional>

/// A request given up because its caller asked to stop.
KV_DECLARE_EXCEPTION(RequestCancelledException, IOException, "RequestCancelledException")
/// A redirect the client's policy does not follow.
KV_DECLARE_EXCEPTION(RedirectRefusedException, IOException, "RedirectRefusedException")
/// An answer whose body would pass the size limit of its request.
KV_DECLARE_EXCEPTION(ResponseTooLargeException, IOException, "ResponseTooLargeException")

/// The three limits of one request, in milliseconds.
struct HttpTimeouts {
    /// Until the client starts connecting (a free connection is obtained).
    qint64 connectionRequestMs = 30000;
    /// From starting to connect until the request is sent.
    qint64 connectMs = 10000;
    /// The longest silence while the answer is awaited or read.
    qint64 readMs = 10000;
    /// The whole request, redirects included: a server that keeps the
    /// connection alive with a trickle of bytes is given up at this point.
    qint64 totalMs = 60000;
};

/// A blocking HTTP client for worker threads. Each request runs on its own
/// network manager in a local event loop of the calling thread (which must
/// not be the GUI thread, whose events would run inside it). Redirects are
/// followed only to equally safe schemes; certificate checks are never
/// turned off. Without a proxy of its own the client uses the process-wide
/// proxy (ProxyState).
///
/// Answers with any status are returned; transport failures are thrown as
/// IOException kinds: UnknownHostException, ConnectException, SSLException,
/// SocketTimeoutException (also when the overall deadline passes),
/// ResponseTooLargeException.
class HttpClient {
public:
    /// The process-wide user agent parameter; every request made after it was
    /// set sends its value.
    static constexpr const char* USER_AGENT = "httpclient.useragent";

    explicit HttpClient(const HttpTimeouts& timeouts = HttpTimeouts());

    static void setGlobalParameter(const QString& name, const QString& value);
    static QString globalParameter(const QString& name);

    /// Which redirects are followed.
    enum class RedirectPolicy {
        /// Any target whose scheme is as safe as the one left (the default).
        NoLessSafe,
        /// Only targets of the request's own scheme, host and port; another
        /// target ends the request with RedirectRefusedException.
        SameOrigin,
    };
    void setRedirectPolicy(RedirectPolicy policy) { m_redirectPolicy = policy; }
    RedirectPolicy redirectPolicy() const { return m_redirectPolicy; }
    /// Same scheme, host and port (a missing port counts as the scheme's own).
    static bool isSameOrigin(const QUrl& target, const QUrl& origin);

    /// Largest answer body kept by default: far more than any page this
    /// program reads, far less than what would strain the machine.
    static constexpr qint64 DEFAULT_MAX_BODY_BYTES = 4 * 1024 * 1024;

    /// The size limit of answer bodies (at least one byte). An answer that
    /// announces or delivers more is aborted with ResponseTooLargeException.
    void setMaxBodyBytes(qint64 bytes) { m_maxBodyBytes = qMax<qint64>(1, bytes); }
    qint64 maxBodyBytes() const { return m_maxBodyBytes; }
    /// "4 MB", "512 KB" or "100 bytes": the limit as messages name it.
    static QString sizeText(qint64 bytes);

    const HttpTimeouts& timeouts() const { return m_timeouts; }
    void setTimeouts(const HttpTimeouts& timeouts) { m_timeouts = timeouts; }

    /// Sends every request of this client through the HTTP proxy host:port.
    void setProxy(const QString& host, quint16 port);
    bool hasProxy() const { return !m_proxyHost.isNull(); }
    QString proxyHost() const { return m_proxyHost; }
    quint16 proxyPort() const { return m_proxyPort; }

    /// Asked before and (every few milliseconds) while a request runs; once it
    /// answers true the request is aborted with RequestCancelledException.
    void setCancelCheck(std::function<bool()> check) { m_cancelCheck = std::move(check); }

    HttpResponse execute(const HttpRequest& request);
    HttpResponse get(const QUrl& url) { return execute(HttpRequest::get(url)); }

private:
    HttpTimeouts m_timeouts;
    QString m_proxyHost;
    quint16 m_proxyPort = 0;
    std::function<bool()> m_cancelCheck;
    qint64 m_maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
    RedirectPolicy m_redirectPolicy = RedirectPolicy::NoLessSafe;
};
