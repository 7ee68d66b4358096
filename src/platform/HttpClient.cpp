#include "HttpClient.h"

#include "util/KvException.h"
#include "util/StringUtil.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <limits>
#include <mutex>

namespace {
constexpr int MAX_REDIRECTS = 20;
constexpr int CANCEL_POLL_MS = 50;
// What the network thread may hold unread; the rest waits in the socket, so
// a fast server cannot fill the memory faster than the cap is checked.
constexpr qint64 READ_BUFFER_BYTES = 64 * 1024;

std::mutex& globalsMutex()
{
    static std::mutex mutex;
    return mutex;
}

QHash<QString, QString>& globals()
{
    static QHash<QString, QString> values;
    return values;
}

int toTimerMs(qint64 ms)
{
    return int(qBound(qint64(1), ms, qint64(std::numeric_limits<int>::max())));
}

[[noreturn]] void throwTransportFailure(const QNetworkReply& reply, const QUrl& url)
{
    const QString text = QStringLiteral("%1: %2").arg(url.toDisplayString(), reply.errorString());
    switch (reply.error()) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
        throw UnknownHostException(text);
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::RemoteHostClosedError:
        throw ConnectException(text);
    case QNetworkReply::SslHandshakeFailedError:
        throw SSLException(text);
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        throw SocketTimeoutException(text);
    default:
        throw IOException(text);
    }
}
} // namespace

QString HttpResponse::contentCharset() const
{
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray part = parts[i].trimmed();
        const qsizetype eq = part.indexOf('=');
        if (eq < 0 || part.left(eq).trimmed().toLower() != "charset")
            continue;
        QByteArray value = part.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        if (!value.isEmpty())
            return QString::fromLatin1(value);
    }
    return QString();
}

QString HttpResponse::bodyText() const
{
    const QString charset = contentCharset();
    if (charset.isNull())
        return QString::fromLatin1(body);
    QStringDecoder decoder(charset.toLatin1().constData());
    if (!decoder.isValid())
        return QString::fromLocal8Bit(body);
    return decoder.decode(body);
}

HttpClient::HttpClient(const HttpTimeouts& timeouts) : m_timeouts(timeouts) {}

QString HttpClient::sizeText(qint64 bytes)
{
    return StringUtil::byteSizeText(bytes);
}

void HttpClient::setGlobalParameter(const QString& name, const QString& value)
{
    std::lock_guard lock(globalsMutex());
    if (value.isNull())
        globals().remove(name);
    else
        globals().insert(name, value);
}

QString HttpClient::globalParameter(const QString& name)
{
    std::lock_guard lock(globalsMutex());
    return globals().value(name);
}

void HttpClient::setProxy(const QString& host, quint16 port)
{
    m_proxyHost = host.isNull() ? QStringLiteral("") : host;
    m_proxyPort = port;
}

bool HttpClient::isSameOrigin(const QUrl& target, const QUrl& origin)
{
    const auto defaultPort = [](const QUrl& url) { return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80; };
    return target.isValid() && target.scheme().compare(origin.scheme(), Qt::CaseInsensitive) == 0
           && target.host().compare(origin.host(), Qt::CaseInsensitive) == 0
           && target.port(defaultPort(target)) == origin.port(defaultPort(origin));
}

HttpResponse HttpClient::execute(const HttpRequest& request)
{
    if (!QCoreApplication::instance())
        throw IllegalStateException(QStringLiteral("HTTP requests need a running application object"));
    const QString scheme = request.url.scheme().toLower();
    if (!request.url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw MalformedURLException(QStringLiteral("Not an HTTP address: %1").arg(request.url.toDisplayString()));

    const auto cancelledFailure = [&] {
        return RequestCancelledException(QStringLiteral("%1: Request cancelled").arg(request.url.toDisplayString()));
    };
    if (m_cancelCheck && m_cancelCheck())
        throw cancelledFailure();

    QNetworkAccessManager manager;
    if (hasProxy())
        manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, m_proxyHost, m_proxyPort));
    manager.setAutoDeleteReplies(false);

    QNetworkRequest networkRequest(request.url);
    // Under the same-origin policy each redirect waits for the check below.
    const bool sameOriginOnly = m_redirectPolicy == RedirectPolicy::SameOrigin;
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                sameOriginOnly ? QNetworkRequest::UserVerifiedRedirectPolicy
                                               : QNetworkRequest::NoLessSafeRedirectPolicy);
    // The count is kept below: the network layer's own limit does not end
    // a loop of redirects it was asked to verify with a failure.
    networkRequest.setMaximumRedirectsAllowed(MAX_REDIRECTS + 1);
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    const QString userAgent = globalParameter(QString::fromLatin1(USER_AGENT));
    if (!userAgent.isNull())
        networkRequest.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    for (const auto& header : request.headers)
        networkRequest.setRawHeader(header.first, header.second);

    // The standard verbs go through their own calls: only those report when
    // the request has been sent, which ends the connect phase.
    const QByteArray method = request.method.toUpper();
    QNetworkReply* reply = method == "GET"    ? manager.get(networkRequest)
                           : method == "POST" ? manager.post(networkRequest, request.body)
                           : method == "PUT"  ? manager.put(networkRequest, request.body)
                           : method == "HEAD" ? manager.head(networkRequest)
                                              : manager.sendCustomRequest(networkRequest, request.method, request.body);
    std::unique_ptr<QNetworkReply> owner(reply);

    // One timer watches the phase the request is in: waiting to connect,
    // connecting, then silence while the answer comes.
    enum class Phase { WaitingForConnection, Connecting, Reading };
    Phase phase = Phase::WaitingForConnection;
    bool timedOut = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    auto arm = [&](Phase next) {
        phase = next;
        const qint64 ms = next == Phase::WaitingForConnection ? m_timeouts.connectionRequestMs
                          : next == Phase::Connecting        ? m_timeouts.connectMs
                                                             : m_timeouts.readMs;
        timer.start(toTimerMs(ms));
    };
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    // The network thread's signals may arrive out of order: a phase never
    // goes back, except on a redirect, which starts over.
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, &loop, [&] {
        if (phase == Phase::WaitingForConnection)
            arm(Phase::Connecting);
    });
    QObject::connect(reply, &QNetworkReply::requestSent, &loop, [&] { arm(Phase::Reading); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] { arm(Phase::Reading); });
    // The body is taken as it comes, so the cap holds however much the
    // server sends; an announced length past the cap ends it at once.
    QByteArray body;
    bool tooLarge = false;
    reply->setReadBufferSize(READ_BUFFER_BYTES);
    const bool expectsBody = method != "HEAD";
    auto takeBody = [&] {
        if (tooLarge)
            return;
        const qint64 available = reply->bytesAvailable();
        if (available <= 0)
            return;
        if (body.size() + available > m_maxBodyBytes) {
            tooLarge = true;
            reply->abort();
            return;
        }
        body += reply->read(available);
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool isRedirect = status >= 300 && status < 400;
        if (expectsBody && !isRedirect && length.isValid() && length.toLongLong() > m_maxBodyBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        arm(Phase::Reading);
        takeBody();
    });
    // The idle timer restarts with every byte; this one does not.
    bool overdue = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        overdue = true;
        reply->abort();
    });
    deadline.start(toTimerMs(m_timeouts.totalMs));
    QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, [&] {
        if (phase == Phase::Reading)
            arm(Phase::Reading);
    });
    QUrl refusedTarget;
    int redirects = 0;
    bool tooManyRedirects = false;
    QObject::connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl& target) {
        arm(Phase::WaitingForConnection);
        if (++redirects > MAX_REDIRECTS) {
            tooManyRedirects = true;
            reply->abort();
            return;
        }
        if (!sameOriginOnly)
            return;
        if (isSameOrigin(request.url.resolved(target), request.url)) {
            emit reply->redirectAllowed();
        } else {
            refusedTarget = request.url.resolved(target);
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    bool cancelled = false;
    QTimer cancelPoll;
    if (m_cancelCheck) {
        QObject::connect(&cancelPoll, &QTimer::timeout, &loop, [&] {
            if (!cancelled && m_cancelCheck()) {
                cancelled = true;
                reply->abort();
            }
        });
        cancelPoll.start(CANCEL_POLL_MS);
    }
    arm(Phase::WaitingForConnection);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    cancelPoll.stop();
    deadline.stop();
    if (cancelled)
        throw cancelledFailure();
    if (!tooLarge)
        takeBody();
    if (tooLarge)
        throw ResponseTooLargeException(QStringLiteral("%1: The answer is larger than the limit of %2")
                                            .arg(request.url.toDisplayString(), sizeText(m_maxBodyBytes)));
    if (overdue)
        throw SocketTimeoutException(QStringLiteral("%1: No complete answer within %2 seconds")
                                         .arg(request.url.toDisplayString())
                                         .arg(double(m_timeouts.totalMs) / 1000.0));
    if (tooManyRedirects)
        throw IOException(QStringLiteral("%1: More than %2 redirects").arg(request.url.toDisplayString()).arg(MAX_REDIRECTS));
    if (!refusedTarget.isEmpty())
        throw RedirectRefusedException(QStringLiteral("%1: Redirect to another host refused: %2")
                                           .arg(request.url.toDisplayString(), refusedTarget.toDisplayString()));

    if (timedOut) {
        const QString text = QStringLiteral("%1: %2").arg(request.url.toDisplayString(),
                                                          phase == Phase::Reading ? QStringLiteral("Read timed out")
                                                                                  : QStringLiteral("Connect timed out"));
        if (phase == Phase::Reading)
            throw SocketTimeoutException(text);
        throw ConnectException(text);
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A status with a network or proxy failure means the answer broke off.
    if (!status.isValid() || (reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied))
        throwTransportFailure(*reply, request.url);

    // An interim status is no answer; a loop of redirects to one address
    // ends in one with the network layer, or, on a busy machine, in the
    // last redirect it was still following.
    const bool redirectLeft = status.toInt() >= 300 && status.toInt() < 400 && reply->hasRawHeader("Location");
    if (status.toInt() < 200 || (redirects > 0 && redirectLeft)) {
        if (redirects > 0)
            throw IOException(QStringLiteral("%1: No answer after %2 redirects").arg(request.url.toDisplayString()).arg(redirects));
        throw IOException(QStringLiteral("%1: No final answer (status %2)").arg(request.url.toDisplayString()).arg(status.toInt()));
    }

    HttpResponse response;
    response.statusCode = status.toInt();
    response.reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    response.contentType = reply->rawHeader("Content-Type");
    for (const auto& pair : reply->rawHeaderPairs())
        response.headers.append(pair);
    response.body = std::move(body);
    response.finalUrl = reply->url();
    return response;
}
