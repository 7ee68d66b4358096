/*
 * Keeps the running listeners in one process-wide list and steers them through a single shared
 * flag. start raises the flag and adds a server, while stop lowers it and waits for the threads,
 * so it ends all listeners together. The byte helpers carry text over the socket, one byte per
 * character.
 */
#include "PostImporter.h"

#include "PostImporterServer.h"
#include "util/AppLogger.h"

#include <sys/socket.h>

#include <memory>
#include <mutex>
#include <vector>

#include <cerrno>

const char* const PostImporter::kThreadName = "PostImporter";

namespace {
std::atomic<bool> g_running{true};

struct Servers {
    std::mutex mutex;
    std::vector<std::unique_ptr<PostImporterServer>> list;
    ~Servers()
    {
        // Must come before the joins: the threads loop until the flag falls, and a join would
        // otherwise wait forever at program exit.
        g_running = false;
        for (auto& s : list)
            s->join();
    }
};

Servers& servers()
{
    static Servers instance;
    return instance;
}
} // namespace

QByteArray PostImporter::answer()
{
    return QByteArrayLiteral("<h1>Karvelo</h1>POST only\n");
}

std::uint16_t PostImporter::start(std::uint16_t port)
{
    // Raised before the thread exists, because after an earlier stop a new listener would see
    // false and end at once.
    g_running = true;
    auto server = std::make_unique<PostImporterServer>(g_running);
    const std::uint16_t bound = server->start(port);
    if (bound == 0)
        return 0;
    std::lock_guard<std::mutex> lock(servers().mutex);
    servers().list.push_back(std::move(server));
    return bound;
}

void PostImporter::stop()
{
    g_running = false;
    std::vector<std::unique_ptr<PostImporterServer>> stopped;
    {
        std::lock_guard<std::mutex> lock(servers().mutex);
        // Takes the list out under the lock and joins outside it, so a concurrent start need not
        // wait for the threads to end.
        stopped.swap(servers().list);
    }
    for (auto& s : stopped)
        s->join();
}

bool PostImporter::isRunning()
{
    return g_running;
}

QByteArray PostImporter::toBytes(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(char(c.unicode() & 0xFF));
    return out;
}

QString PostImporter::toText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

bool PostImporter::writeBytes(int socket, const QByteArray& bytes)
{
    qsizetype sent = 0;
    // send may take only part of the data, so the loop goes on from the offset reached. Empty
    // input succeeds without a call.
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a closed peer into an error return, where SIGPIPE would by default
        // end the program.
        const ssize_t n = ::send(socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}
