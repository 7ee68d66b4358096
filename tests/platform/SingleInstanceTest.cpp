// The channel between a running program and a later start of it: the later
// start is answered and the window asked up, a program that does not answer
// or a socket an ended run left behind let the start go on.
#include "TestSupport.h"
#include "WaitUntil.h"
#include "platform/SingleInstance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The running program: its channel on a thread with an event loop of its
// own, since the asking side blocks this one.
class RunningInstance {
public:
    explicit RunningInstance(const QString& path)
    {
        m_context = new QObject;
        m_context->moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            m_context,
            [this, path]() {
                m_instance = std::make_unique<SingleInstance>(path);
                m_listening = m_instance->listen([this]() { ++m_shown; });
            },
            Qt::BlockingQueuedConnection);
    }
    ~RunningInstance()
    {
        QObject* const mainContext = QCoreApplication::instance();
        QMetaObject::invokeMethod(
            m_context,
            [this, mainContext]() {
                m_instance.reset();
                m_context->moveToThread(mainContext->thread());
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        delete m_context;
    }
    bool listening() const { return m_listening; }
    int shown() const { return m_shown.load(); }

private:
    QThread m_thread;
    QObject* m_context = nullptr;
    std::unique_ptr<SingleInstance> m_instance;
    bool m_listening = false;
    std::atomic<int> m_shown{0};
};

// A socket bound and then left, as a killed run leaves it; with `listening`
// the process behind it still accepts but never answers.
int boundSocket(const QString& path, bool listening)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || (listening && ::listen(fd, 4) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    QString socket() const { return m_dir.filePath(QStringLiteral("instance.socket")); }
    testsupport::ScopedWorkDir m_dir;
};

} // namespace

TEST_F(SingleInstanceTest, ALaterStartIsAnsweredAndTheWindowAskedUp)
{
    const SingleInstance later(socket());
    EXPECT_FALSE(later.askToShow(1000)) << "nobody runs yet";

    RunningInstance running(socket());
    ASSERT_TRUE(running.listening());
    EXPECT_TRUE(later.askToShow(3000));
    EXPECT_TRUE(testsupport::waitUntil([&] { return running.shown() == 1; }));
    EXPECT_TRUE(later.askToShow(3000));
    EXPECT_TRUE(testsupport::waitUntil([&] { return running.shown() == 2; }));
    // Only the program's users reach the socket.
    EXPECT_EQ(QFileInfo(socket()).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther
                                                   | QFileDevice::ReadGroup | QFileDevice::WriteGroup),
              QFileDevice::Permissions());
}

TEST_F(SingleInstanceTest, AnythingButTheRequestIsNotAnswered)
{
    RunningInstance running(socket());
    ASSERT_TRUE(running.listening());
    for (const QByteArray& request : {QByteArray("hello\n"), QByteArray(200, 's'), QByteArray("show")}) {
        QLocalSocket peer;
        peer.connectToServer(socket());
        ASSERT_TRUE(peer.waitForConnected(2000));
        peer.write(request);
        peer.waitForBytesWritten(2000);
        EXPECT_FALSE(peer.waitForReadyRead(300) && peer.bytesAvailable() > 0) << request.left(10).toStdString();
    }
    EXPECT_EQ(running.shown(), 0);
}

TEST_F(SingleInstanceTest, AStartGoesOnWhenTheOtherDoesNotAnswerOrIsGone)
{
    // Accepting, but never answering: a hung program.
    const int hung = boundSocket(socket(), true);
    ASSERT_GE(hung, 0);
    const SingleInstance later(socket());
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(later.askToShow(400));
    EXPECT_LT(timer.elapsed(), 3000);
    ::close(hung);

    // The socket file of a run that was killed: refused at once, and the
    // next instance takes its place.
    ASSERT_TRUE(QFileInfo::exists(socket()));
    timer.restart();
    EXPECT_FALSE(later.askToShow(3000));
    EXPECT_LT(timer.elapsed(), 1000);
    RunningInstance next(socket());
    EXPECT_TRUE(next.listening());
    EXPECT_TRUE(later.askToShow(3000));
}

TEST_F(SingleInstanceTest, EachSettingsFileHasItsOwnSocket)
{
    const QString runtime = m_dir.filePath(QStringLiteral("run"));
    const QString a = SingleInstance::socketPath(QStringLiteral("/home/a/.KVO_SL_FREE/preferences.ini"), runtime);
    const QString b = SingleInstance::socketPath(QStringLiteral("/home/b/.KVO_SL_FREE/preferences.ini"), runtime);
    EXPECT_TRUE(a.startsWith(runtime + QStringLiteral("/karvex-"))) << a.toStdString();
    EXPECT_NE(a, b);
    EXPECT_EQ(a, SingleInstance::socketPath(QStringLiteral("/home/a/.KVO_SL_FREE/preferences.ini"), runtime));
    EXPECT_EQ(SingleInstance::socketPath(QStringLiteral("/home/a/.KVO_SL_FREE/preferences.ini"), QString()),
              QStringLiteral("/home/a/.KVO_SL_FREE/instance.socket"));
}
