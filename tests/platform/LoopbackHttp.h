#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

/// One request as a loopback server saw it.
struct SeenRequest {
    QByteArray method;
    QByteArray target; // as written in the request line
    QHash<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body; // as far as Content-Length says
};

/// A tiny HTTP server on 127.0.0.1 with canned answers per path. It runs in
/// the test thread's event loop, which the blocking client spins while it
/// waits, so no thread is needed.
class LoopbackHttpServer : public QObject {
public:
    LoopbackHttpServer();
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString& path) const;

    /// rawAnswer is sent as it is, then the connection is closed.
    void answer(const QByteArray& path, const QByteArray& rawAnswer) { m_answers.insert(path, rawAnswer); }
    /// Accept connections and read the request, but never answer.
    void setSilent(bool silent) { m_silent = silent; }
    /// The same for one path only.
    void setSilent(const QByteArray& path) { m_silentPaths.append(path); }
    QList<SeenRequest> requests() const { return m_requests; }

    /// An answer sent as `head` and then `chunk` over and over: `total`
    /// bytes of body in all (-1: without end), one chunk every `intervalMs`
    /// (0: as fast as the connection takes them). With `chunked` each chunk
    /// goes out in the chunked transfer coding.
    struct Stream {
        QByteArray head;
        QByteArray chunk;
        qint64 total = -1;
        int intervalMs = 0;
        bool chunked = false;
    };
    void stream(const QByteArray& path, const Stream& stream) { m_streams.insert(path, stream); }
    /// Body bytes the streams have written so far.
    qint64 streamedBytes() const { return m_streamed; }

    static QByteArray response(int code, const QByteArray& reason, const QByteArray& contentType,
                               const QByteArray& body, const QByteArray& extraHeaders = QByteArray());

private:
    void serve(QTcpSocket* socket);
    void startStream(QTcpSocket* socket, const Stream& stream);

    QTcpServer m_server;
    QHash<QByteArray, QByteArray> m_answers;
    QList<SeenRequest> m_requests;
    bool m_silent = false;
    QList<QByteArray> m_silentPaths;
    QHash<QByteArray, Stream> m_streams;
    qint64 m_streamed = 0;
};

/// A forwarding HTTP proxy on 127.0.0.1: every request goes to the origin
/// server on originPort whatever host it names, so a request that reaches
/// the origin under an unresolvable host name went through the proxy.
class LoopbackProxy : public QObject {
public:
    explicit LoopbackProxy(quint16 originPort);
    quint16 port() const { return m_server.serverPort(); }
    QList<SeenRequest> requests() const { return m_requests; }

private:
    void relay(QTcpSocket* client);

    QTcpServer m_server;
    quint16 m_originPort;
    QList<SeenRequest> m_requests;
};

/// Parses the head of a request once it is complete.
bool parseRequestHead(const QByteArray& data, SeenRequest& request, qsizetype& headEnd);
