#include "LoopbackHttp.h"

#include "platform/HttpClient.h"
#include "platform/ProxyState.h"
#include "platform/WebPageFetcher.h"

#include "util/PreferenceStore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include "util/KvException.h"

#include <gtest/gtest.h>

namespace {

class HttpFetchTest : public ::testing::Test {
protected:
    QString fetch(const QString& url) { return WebPageFetcher::fetchText(url, m_store, m_timeouts); }

    void useProxy(const QString& host, int port)
    {
        m_store.setValue(QStringLiteral("http.proxySet"), true);
        m_store.setValue(QStringLiteral("http.proxyHost"), host);
        m_store.setValue(QStringLiteral("http.proxyPort"), port);
    }

    LoopbackHttpServer m_server;
    PreferenceStore m_store;
    HttpTimeouts m_timeouts{3000, 3000, 3000};
};

QString failureText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const IOException& e) {
        return e.message();
    }
    return QStringLiteral("<no failure>");
}

} // namespace

TEST_F(HttpFetchTest, BodyIsDecodedInTheCharsetOfItsContentType)
{
    const struct {
        const char* contentType;
        QByteArray body;
        QString expected;
    } cases[] = {
        {"text/plain; charset=UTF-8", "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC", QStringLiteral("Grüße €")},
        {"text/html", "Gr\xFC\xDF" "e", QStringLiteral("Grüße")},
        {"", "Gr\xFC\xDF" "e", QStringLiteral("Grüße")},
        {"text/plain;charset=\"iso-8859-1\"", "\xE9t\xE9", QStringLiteral("été")},
        {"text/plain; charset=windows-1252", "\x80", QStringLiteral("€")},
        // An unknown charset falls back to the system's encoding (UTF-8 here).
        {"text/plain; charset=x-no-such-charset", "\xC3\xBC", QStringLiteral("ü")},
    };
    int i = 0;
    for (const auto& c : cases) {
        const QByteArray path = "/page" + QByteArray::number(i++);
        m_server.answer(path, LoopbackHttpServer::response(200, "OK", c.contentType, c.body));
        EXPECT_EQ(fetch(m_server.url(QString::fromLatin1(path))), c.expected) << c.contentType;
    }

    m_server.answer("/empty", LoopbackHttpServer::response(200, "OK", "text/plain", ""));
    EXPECT_TRUE(fetch(m_server.url(QStringLiteral("/empty"))).isNull());
}

TEST_F(HttpFetchTest, AnswerOtherThan200IsAnErrorWithTheStatusText)
{
    m_server.answer("/missing", LoopbackHttpServer::response(404, "Not Found", "text/html", "<h1>gone</h1>"));
    m_server.answer("/broken", LoopbackHttpServer::response(500, "", "text/plain", "trace"));
    m_server.answer("/blank", LoopbackHttpServer::response(503, "   ", "text/plain", ""));
    m_server.answer("/none", LoopbackHttpServer::response(204, "No Content", "", ""));

    for (const auto& [path, status] : {std::pair{"/missing", "404 - Not Found"}, std::pair{"/broken", "500"},
                                       std::pair{"/blank", "503"}, std::pair{"/none", "204 - No Content"}}) {
        const QString url = m_server.url(QString::fromLatin1(path));
        EXPECT_EQ(failureText([&] { fetch(url); }),
                  QStringLiteral("Cannot read ") + url + QStringLiteral("\n(") + QString::fromLatin1(status) + QLatin1Char(')'));
    }
}

TEST_F(HttpFetchTest, RedirectsAreFollowedOnlyToEquallySafeSchemes)
{
    m_server.answer("/start", LoopbackHttpServer::response(302, "Found", "text/plain", "", "Location: /final\r\n"));
    m_server.answer("/final", LoopbackHttpServer::response(200, "OK", "text/plain", "arrived"));
    EXPECT_EQ(fetch(m_server.url(QStringLiteral("/start"))), QStringLiteral("arrived"));
    EXPECT_EQ(m_server.requests().size(), 2);

    m_server.answer("/local", LoopbackHttpServer::response(302, "Found", "text/plain", "", "Location: file:///etc/passwd\r\n"));
    const QString url = m_server.url(QStringLiteral("/local"));
    EXPECT_EQ(failureText([&] { fetch(url); }), QStringLiteral("Cannot read ") + url + QStringLiteral("\n(302 - Found)"));
}

TEST_F(HttpFetchTest, SameOriginPolicyFollowsOnlyRedirectsOfTheRequestsSchemeHostAndPort)
{
    LoopbackHttpServer other;
    other.answer("/elsewhere", LoopbackHttpServer::response(200, "OK", "text/plain", "other origin"));
    m_server.answer("/final", LoopbackHttpServer::response(200, "OK", "text/plain", "arrived"));
    const QByteArray otherPort = QByteArray::number(other.port());
    const QByteArray ownPort = QByteArray::number(m_server.port());
    struct Case {
        const char* name;
        QByteArray location;
        bool followed;
    } cases[] = {
        {"relative path", "/final", true},
        {"absolute, same origin", "http://127.0.0.1:" + ownPort + "/final", true},
        {"another port of this machine", "http://127.0.0.1:" + otherPort + "/elsewhere", false},
        {"another host name for the same port", "http://localhost:" + ownPort + "/final", false},
        {"another scheme", "https://127.0.0.1:" + ownPort + "/final", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.answer("/start", LoopbackHttpServer::response(302, "Found", "text/plain", "", "Location: " + c.location + "\r\n"));
        HttpClient client(m_timeouts);
        client.setRedirectPolicy(HttpClient::RedirectPolicy::SameOrigin);
        const QUrl start(m_server.url(QStringLiteral("/start")));
        if (c.followed) {
            const HttpResponse response = client.get(start);
            EXPECT_EQ(response.statusCode, 200);
            EXPECT_EQ(response.body, QByteArray("arrived"));
        } else {
            EXPECT_THROW(client.get(start), RedirectRefusedException);
        }
    }
    EXPECT_TRUE(other.requests().isEmpty()) << "a refused target is never asked";
    EXPECT_EQ(m_server.requests().size(), 2 + 2 + 3) << "followed cases ask twice, refused ones once";

    // The default policy still follows the redirect to the other port.
    m_server.answer("/start", LoopbackHttpServer::response(302, "Found", "text/plain", "",
                                                           "Location: http://127.0.0.1:" + otherPort + "/elsewhere\r\n"));
    EXPECT_EQ(HttpClient(m_timeouts).get(QUrl(m_server.url(QStringLiteral("/start")))).body, QByteArray("other origin"));
}

TEST_F(HttpFetchTest, SilentServerIsGivenUpAfterTheReadTimeout)
{
    m_server.setSilent(true);
    m_timeouts.readMs = 300;
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(fetch(m_server.url(QStringLiteral("/never"))), SocketTimeoutException);
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(m_server.requests().size(), 1);
}

TEST_F(HttpFetchTest, TransportFailuresHaveTheirKinds)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    EXPECT_THROW(fetch(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)), ConnectException);
    EXPECT_THROW(fetch(QStringLiteral("ftp://127.0.0.1/")), MalformedURLException);
    EXPECT_THROW(fetch(QStringLiteral("not a url")), MalformedURLException);
    EXPECT_THROW(fetch(QString()), IllegalStateException);
}

TEST_F(HttpFetchTest, ProcessWideUserAgentIsSent)
{
    m_server.answer("/ua", LoopbackHttpServer::response(200, "OK", "text/plain", "ok"));
    HttpClient::setGlobalParameter(QString::fromLatin1(HttpClient::USER_AGENT), QStringLiteral("Karvex-Test/2.4"));
    fetch(m_server.url(QStringLiteral("/ua")));
    HttpClient::setGlobalParameter(QString::fromLatin1(HttpClient::USER_AGENT), QString());
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests()[0].headers.value("user-agent"), QByteArray("Karvex-Test/2.4"));
}

TEST_F(HttpFetchTest, ProxyFromThePreferencesCarriesTheRequest)
{
    LoopbackProxy proxy(m_server.port());
    m_server.answer("/page", LoopbackHttpServer::response(200, "OK", "text/plain", "through the proxy"));

    // Proxy off: straight to the server.
    EXPECT_EQ(fetch(m_server.url(QStringLiteral("/page"))), QStringLiteral("through the proxy"));
    EXPECT_TRUE(proxy.requests().isEmpty());

    // The host name resolves nowhere: only the proxy can deliver it.
    useProxy(QStringLiteral("127.0.0.1"), proxy.port());
    EXPECT_EQ(fetch(QStringLiteral("http://origin.karvex.test/page")), QStringLiteral("through the proxy"));
    ASSERT_EQ(proxy.requests().size(), 1);
    EXPECT_EQ(proxy.requests()[0].target, QByteArray("http://origin.karvex.test/page"));
    EXPECT_EQ(m_server.requests().size(), 2);
}

TEST_F(HttpFetchTest, ProxySwitchedOnWithoutHostOrPortIsAnError)
{
    m_server.answer("/page", LoopbackHttpServer::response(200, "OK", "text/plain", "direct"));
    useProxy(QStringLiteral(" "), 3128);
    EXPECT_THROW(fetch(m_server.url(QStringLiteral("/page"))), IOException);
    useProxy(QStringLiteral("127.0.0.1"), 0);
    EXPECT_THROW(fetch(m_server.url(QStringLiteral("/page"))), IOException);
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(HttpFetchTest, PushedProxyStateRoutesClientsWithoutTheirOwnProxy)
{
    LoopbackProxy proxy(m_server.port());
    m_server.answer("/page", LoopbackHttpServer::response(200, "OK", "text/plain", "pushed"));
    PreferenceStore settings;
    settings.setValue(QStringLiteral("http.proxySet"), true);
    settings.setValue(QStringLiteral("http.proxyHost"), QStringLiteral("127.0.0.1"));
    settings.setValue(QStringLiteral("http.proxyPort"), int(proxy.port()));

    const QNetworkProxy before = QNetworkProxy::applicationProxy();
    ProxyState state(&settings);
    state.pushState();
    HttpClient client(m_timeouts);
    const HttpResponse response = client.get(QUrl(QStringLiteral("http://origin.karvex.test/page")));
    state.popState();

    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.bodyText(), QStringLiteral("pushed"));
    EXPECT_EQ(proxy.requests().size(), 1);
    EXPECT_EQ(QNetworkProxy::applicationProxy(), before);
}

TEST_F(HttpFetchTest, WorksFromAWorkerThread)
{
    m_server.answer("/worker", LoopbackHttpServer::response(200, "OK", "text/plain; charset=utf-8", "from a worker"));
    const QString url = m_server.url(QStringLiteral("/worker"));
    QString text;
    QString failure;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            text = fetch(url);
        } catch (const KvException& e) {
            failure = e.toString();
        }
    }));
    // The server lives in this thread, so its loop must run meanwhile.
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(text, QStringLiteral("from a worker"));
}

TEST_F(HttpFetchTest, AnswerPastTheSizeCapEndsWithAnErrorNamingTheLimit)
{
    const QByteArray chunk(64 * 1024, 'x');
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
    const struct {
        const char* name;
        LoopbackHttpServer::Stream stream;
    } cases[] = {
        {"announced 1 GiB", {head + "Content-Length: 1073741824\r\n\r\n", chunk, qint64(1) << 30, 0, false}},
        {"endless chunked", {head + "Transfer-Encoding: chunked\r\n\r\n", chunk, -1, 0, true}},
        {"endless until close", {head + "\r\n", chunk, -1, 0, false}},
    };
    for (const auto& c : cases) {
        const QByteArray path = QByteArray("/") + QByteArray(c.name).replace(' ', '-');
        m_server.stream(path, c.stream);
        const qint64 before = m_server.streamedBytes();
        HttpClient client(m_timeouts);
        client.setMaxBodyBytes(1024 * 1024);
        const QString text = failureText([&] { client.get(QUrl(m_server.url(QString::fromLatin1(path)))); });
        EXPECT_TRUE(text.contains(QStringLiteral("larger than the limit of 1 MB"))) << c.name << ": " << text.toStdString();
        // Given up soon after the cap, not after the whole answer.
        EXPECT_LT(m_server.streamedBytes() - before, qint64(64) * 1024 * 1024) << c.name;
    }
}

TEST_F(HttpFetchTest, AnswerUpToTheCapIsKeptWholeAndPagesHaveADefaultCap)
{
    const QByteArray exact(1024 * 1024, 'a');
    m_server.answer("/exact", LoopbackHttpServer::response(200, "OK", "text/plain", exact));
    HttpClient client(m_timeouts);
    client.setMaxBodyBytes(exact.size());
    EXPECT_EQ(client.get(QUrl(m_server.url(QStringLiteral("/exact")))).body, exact);

    // Pages read without a limit of their own get the client's default one.
    m_server.stream("/endless", {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", QByteArray(64 * 1024, 'y'), -1, 0, false});
    const QString text = failureText([&] { fetch(m_server.url(QStringLiteral("/endless"))); });
    EXPECT_TRUE(text.contains(HttpClient::sizeText(HttpClient::DEFAULT_MAX_BODY_BYTES))) << text.toStdString();
    EXPECT_EQ(HttpClient::sizeText(HttpClient::DEFAULT_MAX_BODY_BYTES), QStringLiteral("4 MB"));
    EXPECT_EQ(HttpClient::sizeText(512 * 1024), QStringLiteral("512 KB"));
    EXPECT_EQ(HttpClient::sizeText(1000), QStringLiteral("1000 bytes"));
}

TEST_F(HttpFetchTest, TrickleOfBytesIsGivenUpAtTheOverallDeadline)
{
    // Each byte comes well within the idle time-out, so only the deadline ends it.
    m_server.stream("/trickle", {"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 100000\r\n\r\n", "z", -1, 50, false});
    m_timeouts.readMs = 2000;
    m_timeouts.totalMs = 600;
    QElapsedTimer clock;
    clock.start();
    const QString text = failureText([&] { fetch(m_server.url(QStringLiteral("/trickle"))); });
    EXPECT_TRUE(text.contains(QStringLiteral("No complete answer within 0.6 seconds"))) << text.toStdString();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_GT(m_server.streamedBytes(), 0);
}

// A redirect the network layer stops following after others is no answer:
// its status is not taken for the page's.
TEST_F(HttpFetchTest, RedirectLeftAfterFollowedOnesIsAnError)
{
    m_server.answer("/first", LoopbackHttpServer::response(302, "Found", "text/plain", "", "Location: /second\r\n"));
    m_server.answer("/second", LoopbackHttpServer::response(302, "Found", "text/plain", "", "Location: file:///etc/passwd\r\n"));
    HttpClient client(m_timeouts);
    const QString text = failureText([&] { client.get(QUrl(m_server.url(QStringLiteral("/first")))); });
    EXPECT_TRUE(text.contains(QStringLiteral("No answer after 1 redirects"))) << text.toStdString();
}

TEST_F(HttpFetchTest, RedirectLoopEndsWithAnErrorUnderEitherPolicy)
{
    m_server.answer("/loop", LoopbackHttpServer::response(302, "Found", "text/plain", "", "Location: /loop\r\n"));
    // Only the count of hops ends the loop; time-outs as long as a user's
    // keep a slow, busy machine from ending it with another error.
    m_timeouts = HttpTimeouts{30000, 30000, 30000};
    for (const auto policy : {HttpClient::RedirectPolicy::NoLessSafe, HttpClient::RedirectPolicy::SameOrigin}) {
        HttpClient client(m_timeouts);
        client.setRedirectPolicy(policy);
        const QString text = failureText([&] { client.get(QUrl(m_server.url(QStringLiteral("/loop")))); });
        EXPECT_TRUE(text.contains(QStringLiteral("redirect"), Qt::CaseInsensitive)) << text.toStdString();
    }
}
