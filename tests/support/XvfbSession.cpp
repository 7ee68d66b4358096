#include "XvfbSession.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace testsupport {

bool XvfbSession::available()
{
    return !QStandardPaths::findExecutable("Xvfb").isEmpty();
}

bool XvfbSession::trayHostAvailable()
{
    return !QStandardPaths::findExecutable("trayer").isEmpty();
}

QString XvfbSession::missingForTrayTest(const QStringList& tools)
{
    for (const QString& tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return tool + QStringLiteral(" is not installed");
    if (!available() || !trayHostAvailable())
        return QStringLiteral("Xvfb or the tray host is not installed");
    return QString();
}

XvfbSession::XvfbSession() = default;

XvfbSession::~XvfbSession()
{
    stopTrayHost();
    if (m_server) {
        m_server->terminate();
        if (!m_server->waitForFinished(3000))
            m_server->kill();
        m_server->waitForFinished(1000);
    }
}

bool XvfbSession::start()
{
    int fds[2];
    if (pipe(fds) != 0) {
        m_error = "pipe failed";
        return false;
    }
    m_server = std::make_unique<QProcess>();
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The write end is inherited by Xvfb, which writes the display number to it.
    const int writeFd = fds[1];
    // The server ends with the test process even when that one crashes:
    // left running it would hold the test's error output open, and the
    // test runner would wait for it until its time-out.
    m_server->setChildProcessModifier([writeFd] {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(writeFd, 3);
    });
    // -noreset: by default the server starts afresh whenever its last client
    // leaves, and refuses connections meanwhile; a test between two clients
    // (a helper program gone, the next not yet there) would meet that.
    m_server->start("Xvfb",
                    {"-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    ::close(fds[1]);
    if (!m_server->waitForStarted(5000)) {
        ::close(fds[0]);
        m_error = "Xvfb did not start";
        return false;
    }
    QByteArray number;
    char c;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        const ssize_t n = ::read(fds[0], &c, 1);
        if (n <= 0 || c == '\n')
            break;
        number.append(c);
    }
    ::close(fds[0]);
    if (number.isEmpty()) {
        m_error = "Xvfb reported no display";
        return false;
    }
    m_display = ":" + QString::fromLatin1(number.trimmed());
    return true;
}

QProcessEnvironment XvfbSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
    return env;
}

QString XvfbSession::run(const QString& program, const QStringList& arguments, const QByteArray& input,
                         int* exitCode, int timeoutMs) const
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(program, arguments);
    if (!p.waitForStarted(5000)) {
        if (exitCode)
            *exitCode = -1;
        return QString();
    }
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
    }
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool XvfbSession::offerSelection(const QString& selection, const QByteArray& bytes, const QString& target,
                                 int timeoutMs) const
{
    QStringList args{QStringLiteral("-selection"), selection};
    if (!target.isEmpty())
        args << QStringLiteral("-t") << target;
    run(QStringLiteral("xclip"), args, bytes);
    const QString expected = QString::fromUtf8(bytes);
    QElapsedTimer timer;
    timer.start();
    while (run(QStringLiteral("xclip"), QStringList{QStringLiteral("-o")} << args, {}, nullptr, 2000) != expected) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(10);
    }
    return true;
}

bool XvfbSession::startTrayHost()
{
    m_tray = std::make_unique<QProcess>();
    m_tray->setProcessEnvironment(environment());
    m_tray->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_tray->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_tray->start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "200",
                             "--heighttype", "pixel", "--height", "32"});
    if (!m_tray->waitForStarted(5000)) {
        m_error = "trayer did not start";
        return false;
    }
    // trayer takes the tray selection before it maps its window, so its
    // window showing up means the tray is there.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        int rc = 0;
        const QString ids = run("xdotool", {"search", "--class", "trayer"}, {}, &rc, 2000);
        if (rc == 0 && !ids.trimmed().isEmpty()) {
            QThread::msleep(200);
            return true;
        }
        QThread::msleep(100);
    }
    m_error = "trayer did not take the tray selection";
    return false;
}

void XvfbSession::stopTrayHost()
{
    if (m_tray) {
        m_tray->terminate();
        if (!m_tray->waitForFinished(2000))
            m_tray->kill();
        m_tray->waitForFinished(1000);
        m_tray.reset();
    }
}

} // namespace testsupport
