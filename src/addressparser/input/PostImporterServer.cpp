#include "PostImporterServer.h"

#include "PostImporter.h"
#include "util/AppLogger.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("PostImporterServer"));
    return LOG;
}

// How often the accept loop looks at the running flag.
constexpr int kPollSliceMs = 50;
} // namespace

PostImporterServer::PostImporterServer(const std::atomic<bool>& running) : m_running(running) {}

PostImporterServer::~PostImporterServer()
{
    join();
}

std::uint16_t PostImporterServer::start(std::uint16_t port)
{
    m_listenSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenSocket < 0) {
        log()->error(QStringLiteral("PostImporter: no socket: ") + QString::fromLocal8Bit(std::strerror(errno)));
        return 0;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(m_listenSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listenSocket, PostImporter::kBacklog) != 0) {
        log()->error(QStringLiteral("PostImporter: cannot listen on port %1: %2")
                          .arg(port)
                          .arg(QString::fromLocal8Bit(std::strerror(errno))));
        ::close(m_listenSocket);
        m_listenSocket = -1;
        return 0;
    }
    socklen_t length = sizeof address;
    ::getsockname(m_listenSocket, reinterpret_cast<sockaddr*>(&address), &length);
    m_thread = std::thread([this]() { run(); });
    return ntohs(address.sin_port);
}

void PostImporterServer::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void PostImporterServer::run()
{
    pthread_setname_np(pthread_self(), PostImporter::kThreadName);
    try {
        while (m_running) {
            pollfd waiting{m_listenSocket, POLLIN, 0};
            const int ready = ::poll(&waiting, 1, kPollSliceMs);
            if (ready < 0 && errno != EINTR)
                break;
            if (ready <= 0)
                continue;
            const int connection = ::accept4(m_listenSocket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue; // the client gave up before we took it: wait for the next
            handle(connection);
            ::close(connection);
            log()->fine(QStringLiteral("Verbindung zum Client erfolgreich beendet.\nBereit für neue Anfrage..."));
        }
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("PostImporter stopped"), e);
    }
    ::close(m_listenSocket);
    m_listenSocket = -1;
}

void PostImporterServer::handle(int connection)
{
    log()->fine(QStringLiteral("Erfolgreich Verbindung zum Client aufgebaut."));
    QByteArray block(PostImporter::kReadBlock, '\0');
    pollfd readable{connection, POLLIN, 0};
    // A client that sends nothing is dropped after a few seconds, and the
    // wait ends early when the listener is stopped.
    int waited = 0;
    while (m_running && waited < kReadTimeoutMs) {
        const int ready = ::poll(&readable, 1, kPollSliceMs);
        if (ready < 0 && errno != EINTR)
            return;
        if (ready > 0)
            break;
        waited += kPollSliceMs;
    }
    if (!(readable.revents & (POLLIN | POLLHUP)))
        return;
    const ssize_t n = ::recv(connection, block.data(), size_t(block.size()), 0);
    if (n < 0)
        return; // a reset ends this connection, not the listener
    const QString text = PostImporter::toText(block);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString method = blank < 0 ? text : text.left(blank);
    if (method != QLatin1String("POST"))
        PostImporter::writeBytes(connection, PostImporter::answer());
}
