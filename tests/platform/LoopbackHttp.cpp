#include "LoopbackHttp.h"

#include <QHostAddress>
#include <QPointer>
#include <QTimer>
#include <QUrl>

bool parseRequestHead(const QByteArray& data, SeenRequest& request, qsizetype& headEnd)
{
    const qsizetype end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    headEnd = end + 4;
    const QList<QByteArray> lines = data.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    return true;
}

LoopbackHttpServer::LoopbackHttpServer()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

QString LoopbackHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

QByteArray LoopbackHttpServer::response(int code, const QByteArray& reason, const QByteArray& contentType,
                                        const QByteArray& body, const QByteArray& extraHeaders)
{
    QByteArray raw = "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason + "\r\n";
    if (!contentType.isEmpty())
        raw += "Content-Type: " + contentType + "\r\n";
    raw += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n";
    return raw + body;
}

void LoopbackHttpServer::serve(QTcpSocket* socket)
{
    socket->setParent(this);
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        SeenRequest request;
        qsizetype headEnd = 0;
        if (!parseRequestHead(*buffer, request, headEnd))
            return;
        const qsizetype length = request.headers.value("content-length").toLongLong();
        if (buffer->size() - headEnd < length)
            return;
        request.body = buffer->mid(headEnd, length);
        buffer->clear();
        m_requests.append(request);
        const QByteArray path = QUrl(QString::fromLatin1(request.target)).path(QUrl::FullyEncoded).toLatin1();
        if (m_silent || m_silentPaths.contains(path))
            return;
        if (m_streams.contains(path)) {
            startStream(socket, m_streams.value(path));
            return;
        }
        socket->write(m_answers.value(path, response(404, "Not Found", "text/plain", "no answer for this path")));
        socket->disconnectFromHost();
    });
}

void LoopbackHttpServer::startStream(QTcpSocket* socket, const Stream& stream)
{
    socket->write(stream.head);
    auto sent = std::make_shared<qint64>(0);
    QPointer<QTcpSocket> guard(socket);
    // Writes the next chunk; false once the body is complete.
    auto writeChunk = [this, guard, stream, sent]() {
        if (!guard || guard->state() != QAbstractSocket::ConnectedState)
            return false;
        if (stream.total >= 0 && *sent >= stream.total) {
            if (stream.chunked)
                guard->write("0\r\n\r\n");
            guard->disconnectFromHost();
            return false;
        }
        QByteArray piece = stream.chunk;
        if (stream.total >= 0)
            piece.truncate(qMin<qint64>(piece.size(), stream.total - *sent));
        if (stream.chunked)
            guard->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
        else
            guard->write(piece);
        *sent += piece.size();
        m_streamed += piece.size();
        return true;
    };
    if (stream.intervalMs > 0) {
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [timer, writeChunk]() {
            if (!writeChunk())
                timer->stop();
        });
        timer->start(stream.intervalMs);
        return;
    }
    // Only a little is queued at a time: the server must not hold the
    // whole answer either.
    auto refill = [guard, writeChunk]() {
        while (guard && guard->bytesToWrite() < 256 * 1024)
            if (!writeChunk())
                return;
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, refill);
    refill();
}

LoopbackProxy::LoopbackProxy(quint16 originPort) : m_originPort(originPort)
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            relay(socket);
    });
}

void LoopbackProxy::relay(QTcpSocket* client)
{
    client->setParent(this);
    auto buffer = std::make_shared<QByteArray>();
    connect(client, &QTcpSocket::readyRead, this, [this, client, buffer] {
        *buffer += client->readAll();
        SeenRequest request;
        qsizetype headEnd = 0;
        if (!parseRequestHead(*buffer, request, headEnd))
            return;
        m_requests.append(request);
        // Forward in origin form: the path only, the rest of the head as it came.
        const QUrl target(QString::fromLatin1(request.target));
        QByteArray head = request.method + ' ' + target.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\n";
        head += "Host: 127.0.0.1\r\nConnection: close\r\n";
        for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it) {
            if (it.key() != "host" && it.key() != "connection" && it.key() != "proxy-connection")
                head += it.key() + ": " + it.value() + "\r\n";
        }
        head += "\r\n";
        buffer->clear();
        auto* origin = new QTcpSocket(this);
        connect(origin, &QTcpSocket::connected, origin, [origin, head] { origin->write(head); });
        connect(origin, &QTcpSocket::readyRead, client, [origin, client] { client->write(origin->readAll()); });
        connect(origin, &QTcpSocket::disconnected, client, [origin, client] {
            client->write(origin->readAll());
            client->disconnectFromHost();
        });
        origin->connectToHost(QHostAddress::LocalHost, m_originPort);
    });
}
