/*
 * Implements a one-line request and answer over a local socket, with both ends in one class. A
 * later start calls askToShow, which blocks for a bounded time and needs no event loop. The
 * running program calls listen, after which Qt's signals drive everything: a new connection gets
 * an idle timer and a read handler, and answer collects the request, replies and runs the
 * callback. The two ends must agree on the socket path and on the exact request and answer texts.
 */
#include "SingleInstance.h"

#include "util/AppLogger.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("SingleInstance"));
    return LOG;
}

const QByteArray kRequest = QByteArrayLiteral("show\n");
const QByteArray kAnswer = QByteArrayLiteral("shown\n");
// Anything longer than the request is no request of ours.
constexpr qint64 kMaxRequest = 64;
// A peer that connects and says nothing is let go after this.
constexpr int kIdleMs = 5000;
} // namespace

SingleInstance::SingleInstance(const QString& socketPath) : m_path(socketPath) {}

SingleInstance::~SingleInstance()
{
    // Closing removes the socket file, so the next start finds none.
    if (m_server)
        m_server->close();
}

QString SingleInstance::socketPath(const QString& preferenceFile, const QString& runtimeFolder)
{
    // Made absolute first, so that a relative and an absolute spelling of the same file lead to
    // the same socket.
    const QString file = QFileInfo(preferenceFile).absoluteFilePath();
    if (runtimeFolder.isEmpty())
        return QFileInfo(file).absolutePath() + QStringLiteral("/instance.socket");
    // Several homes (tests, other settings) may share one runtime folder.
    const QByteArray digest = QCryptographicHash::hash(file.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    // Sixteen hex digits keep the file name at 30 characters however long the settings path is;
    // local socket paths have a small length limit.
    return QDir(runtimeFolder).absoluteFilePath(QStringLiteral("karvex-") + QString::fromLatin1(digest)
                                                + QStringLiteral(".socket"));
}

bool SingleInstance::askToShow(int timeoutMs) const
{
    try {
        if (!QFileInfo::exists(m_path))
            return false;
        // One deadline spans connecting, writing and reading: with 1000 ms allowed and 300 spent
        // on connecting, 700 remain for the rest.
        const QDeadlineTimer deadline(timeoutMs);
        QLocalSocket socket;
        socket.connectToServer(m_path);
        if (!socket.waitForConnected(int(deadline.remainingTime())))
            return false;
        socket.write(kRequest);
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
        QByteArray reply;
        // The answer may arrive in pieces, so reading goes on until a line end, 64 bytes or the
        // deadline.
        while (!reply.contains('\n') && reply.size() < kMaxRequest && !deadline.hasExpired()) {
            if (!socket.waitForReadyRead(int(deadline.remainingTime())))
                break;
            reply += socket.read(kMaxRequest - reply.size());
        }
        socket.abort();
        return reply.startsWith(kAnswer);
    } catch (const std::exception& failure) {
        log()->errorWithCause(QStringLiteral("Asking the running program failed"), failure);
        return false;
    }
}

bool SingleInstance::listen(std::function<void()> onShow)
{
    m_onShow = std::move(onShow);
    m_server = std::make_unique<QLocalServer>();
    // Must be set before listen, which applies the access rights when it creates the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_path);
    if (!m_server->listen(m_path)) {
        // Copied out before reset destroys the server that holds the text.
        m_error = m_server->errorString();
        m_server.reset();
        return false;
    }
    QLocalServer* server = m_server.get();
    // The server is the context object, so this connection ends with it and the captured pointer
    // to its owner is not used afterwards.
    QObject::connect(server, &QLocalServer::newConnection, server, [this, server]() {
        while (QLocalSocket* peer = server->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            // Bound to the peer, so the timer lapses if the peer is deleted sooner.
            QTimer::singleShot(kIdleMs, peer, [peer]() { peer->abort(); });
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer]() { answer(*peer); });
        }
    });
    return true;
}

void SingleInstance::answer(QLocalSocket& peer)
{
    // A request can come split, say "sh" and then "ow\n"; the part read so far waits in a property
    // of the peer.
    const QByteArray request = peer.property("request").toByteArray() + peer.read(kMaxRequest);
    if (!request.contains('\n')) {
        if (request.size() >= kMaxRequest)
            peer.abort();
        else
            peer.setProperty("request", request);
        return;
    }
    if (request != kRequest) {
        peer.abort();
        return;
    }
    // Answered first: the window may take a moment to build.
    peer.write(kAnswer);
    // The callback runs before control returns to the event loop, so the answer is pushed out now
    // while the other side's deadline is running.
    peer.flush();
    peer.disconnectFromServer();
    // An exception must not escape into Qt's signal delivery, so a failing callback ends in the
    // log.
    try {
        if (m_onShow)
            m_onShow();
    } catch (const std::exception& failure) {
        log()->errorWithCause(QStringLiteral("Showing the window for a second start failed"), failure);
    } catch (...) {
        log()->error(QStringLiteral("Showing the window for a second start failed"));
    }
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}
