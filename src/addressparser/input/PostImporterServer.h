#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <thread>

/// The listener thread behind PostImporter. Each connection is served on a
/// short-lived worker of its own with a deadline, so silent clients cannot
/// hold up the next; at most kMaxConnections are served at once, later ones
/// wait in the listen queue until a worker is free.
class PostImporterServer {
public:
    explicit PostImporterServer(const std::atomic<bool>& running);
    ~PostImporterServer();

    /// Binds and starts the thread; returns the bound port, 0 on failure
    /// (logged; no thread then).
    std::uint16_t start(std::uint16_t port);
    void join();

    /// How long one connection may take from its accept to its close.
    static constexpr int kReadTimeoutMs = 3000;
    /// Connections served at the same time.
    static constexpr int kMaxConnections = 32;

private:
    struct Worker {
        std::thread thread;
        std::atomic<bool> done{false};
    };

    void run();
    void handle(int connection);
    /// Joins the workers that have ended; with `all`, waits for every one.
    void reapWorkers(bool all);

    const std::atomic<bool>& m_running;
    int m_listenSocket = -1;
    std::thread m_thread;
    // Only the listener thread touches the list.
    std::list<std::unique_ptr<Worker>> m_workers;
};
