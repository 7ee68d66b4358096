#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

/// A small TCP listener for programs on this machine that post data to
/// Karvex. Anything but a POST is answered with a short HTML notice; a POST
/// is accepted and closed. It listens on the loopback address only: its
/// users are local programs, and an open port on the network would be risk
/// without use. Nothing in the program starts it.
class PostImporter {
public:
    static constexpr std::uint16_t kPort = 9876;
    static constexpr int kBacklog = 50;
    static constexpr int kReadBlock = 512;
    static const char* const kThreadName;
    static QByteArray answer();

    /// Starts a listener thread "PostImporter" on `port` (0 picks a free one,
    /// for tests); returns the port bound, or 0 when binding failed.
    static std::uint16_t start(std::uint16_t port = kPort);
    /// Ends every listener within a fraction of a second, also while it waits
    /// for a connection, and frees the port.
    static void stop();
    /// True from program start on, false after stop, true again after start.
    static bool isRunning();

    /// Each character's low eight bits.
    static QByteArray toBytes(const QString& text);
    /// One character per byte.
    static QString toText(const QByteArray& bytes);
    /// Writes all of `bytes` to a connected socket; false on a write error.
    static bool writeBytes(int socket, const QByteArray& bytes);
};
