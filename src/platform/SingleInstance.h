#pragma once

#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

/// One running program per settings file in a user's session. The running
/// program listens on a local socket; a later start asks it to bring its
/// window to the front and ends when it answers. The socket lies in the
/// user's runtime folder, or beside the settings when there is none; both
/// are closed to other users.
class SingleInstance {
public:
    explicit SingleInstance(const QString& socketPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    /// The socket of the program that uses `preferenceFile`: named after that
    /// file in `runtimeFolder`, or "instance.socket" in the file's folder
    /// when there is no runtime folder.
    static QString socketPath(const QString& preferenceFile, const QString& runtimeFolder);

    /// Asks the program listening on the socket to show its window; true
    /// when it answered within `timeoutMs`. Never throws.
    bool askToShow(int timeoutMs) const;

    /// Starts answering later starts; `onShow` runs on this thread (which
    /// needs an event loop) for each of them. Only for the one instance, that
    /// is while holding the settings file's lock: a socket an ended run left
    /// behind is removed first. False, with errorString(), when it cannot listen.
    bool listen(std::function<void()> onShow);
    bool isListening() const;
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }

private:
    /// Reads a later start's request and, when it is one, answers and shows.
    void answer(QLocalSocket& peer);

    QString m_path;
    QString m_error;
    std::unique_ptr<QLocalServer> m_server;
    std::function<void()> m_onShow;
};
