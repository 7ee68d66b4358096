#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

/// The listener thread behind PostImporter: one connection at a time, each
/// read bounded in size and time so a silent client cannot block the next.
class PostImporterServer {
public:
    explicit PostImporterServer(const std::atomic<bool>& running);
    ~PostImporterServer();

    /// Binds and starts the thread; returns the bound port, 0 on failure
    /// (logged; no thread then).
    std::uint16_t start(std::uint16_t port);
    void join();

    /// How long one connection may stay silent before it is closed.
    static constexpr int kReadTimeoutMs = 3000;

private:
    void run();
    void handle(int connection);

    const std::atomic<bool>& m_running;
    int m_listenSocket = -1;
    std::thread m_thread;
};
