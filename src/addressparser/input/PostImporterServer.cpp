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
#include <chrono>
#include <cstring>
#include <sys/time.h>
#include <system_error>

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

void PostImporterServer::reapWorkers(bool all)
{
    for (auto it = m_workers.begin(); it != m_workers.end();) {
        if (all || (*it)->done.load()) {
            (*it)->thread.join();
            it = m_workers.erase(it);
        } else {
            ++it;
        }
    }
}

void PostImporterServer::run()
{
    pthread_setname_np(pthread_self(), PostImporter::kThreadName);
    try {
        while (m_running) {
            reapWorkers(false);
            // All workers busy: leave new clients in the listen queue.
            if (m_workers.size() >= size_t(kMaxConnections)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            pollfd waiting{m_listenSocket, POLLIN, 0};
            const int ready = ::poll(&waiting, 1, kPollSliceMs);
            if (ready < 0 && errno != EINTR)
                break;
            if (ready <= 0)
                continue;
            const int connection = ::accept4(m_listenSocket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue; // the client gave up before we took it: wait for the next
            auto worker = std::make_unique<Worker>();
            Worker* slot = worker.get();
            try {
                slot->thread = std::thread([this, connection, slot]() {
                    pthread_setname_np(pthread_self(), "PostConnection");
                    try {
                        handle(connection);
                        log()->fine(QStringLiteral("Verbindung zum Client erfolgreich beendet.\nBereit für neue Anfrage..."));
                    } catch (const std::exception& e) {
                        log()->errorWithCause(QStringLiteral("PostImporter connection failed"), e);
                    } catch (...) {
                        // Nothing may leave the thread; the connection is closed all the same.
                    }
                    ::close(connection);
                    slot->done = true;
                });
            } catch (const std::system_error& e) {
                // No thread to be had: this client is turned away, the listener goes on.
                log()->errorWithCause(QStringLiteral("PostImporter cannot serve a connection"), e);
                ::close(connection);
                continue;
            }
            m_workers.push_back(std::move(worker));
        }
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("PostImporter stopped"), e);
    }
    // The workers see the stop within one poll slice.
    reapWorkers(true);
    ::close(m_listenSocket);
    m_listenSocket = -1;
}

void PostImporterServer::handle(int connection)
{
    log()->fine(QStringLiteral("Erfolgreich Verbindung zum Client aufgebaut."));
    // The answer is short, but a client that reads nothing must not hold
    // the worker past its deadline either.
    const timeval sendLimit{kReadTimeoutMs / 1000, (kReadTimeoutMs % 1000) * 1000};
    ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
    QByteArray block(PostImporter::kReadBlock, '\0');
    pollfd readable{connection, POLLIN, 0};
    // A client that sends nothing is dropped at the deadline, and the wait
    // ends early when the listener is stopped.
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
    const ssize_t n = ::recv(connection, block.data(), size_t(block.size()), MSG_DONTWAIT);
    if (n < 0)
        return; // a reset ends this connection, not the listener
    const QString text = PostImporter::toText(block);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString method = blank < 0 ? text : text.left(blank);
    if (method != QLatin1String("POST"))
        PostImporter::writeBytes(connection, PostImporter::answer());
}
