/*
 * Shows the splash picture while the main program starts, driven by two timers that the
 * constructor sets going. The first fires once and launches the program; the second keeps polling
 * the window list for the program's window. Finding it ends the launcher with code 0, a failed
 * launch with code 1 after the user has seen the message. Both ways run through end, which stops
 * the timers, closes the window and emits finished.
 */
#include "frmSplash.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {
// The main program's file name; it is installed in the launcher's folder.
const QString MAIN_PROGRAM = QStringLiteral("karvex");
constexpr int CALL_EXE_DELAY_MS = 10;
constexpr int POLL_INTERVAL_MS = 20;
} // namespace

frmSplash::frmSplash(modSplash::WindowLister listWindows, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_listWindows(std::move(listWindows))
    , m_picture1(new QLabel(this))
    , m_callExeTimer(new QTimer(this))
    , m_closeSplashTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(QIcon(QStringLiteral(":/splash/kvo_sl.ico")));

    // The window is exactly its picture.
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    const QPixmap picture(QStringLiteral(":/splash/splash.png"));
    m_picture1->setPixmap(picture);
    m_picture1->setContentsMargins(0, 0, 0, 0);
    m_picture1->setGeometry(0, 0, picture.width(), picture.height());
    // Set before the centring below, which reads width() and height().
    setFixedSize(picture.size());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The screen's own offset counts on a desktop with several screens: a 400 wide picture on
        // a 1920 wide screen starting at x = 1920 goes to 1920 + 760 = 2680.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    setCursor(Qt::WaitCursor);

    m_callExeTimer->setObjectName(QStringLiteral("CallExeTimer"));
    // Single shot, so the main program is launched only once.
    m_callExeTimer->setSingleShot(true);
    m_callExeTimer->setInterval(CALL_EXE_DELAY_MS);
    connect(m_callExeTimer, &QTimer::timeout, this, &frmSplash::onCallExeTimer);
    m_callExeTimer->start();

    m_closeSplashTimer->setObjectName(QStringLiteral("CloseSplashTimer"));
    m_closeSplashTimer->setInterval(POLL_INTERVAL_MS);
    connect(m_closeSplashTimer, &QTimer::timeout, this, &frmSplash::onCloseSplashTimer);
    m_closeSplashTimer->start();
}

QString frmSplash::mainProgramPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + MAIN_PROGRAM;
}

bool frmSplash::startMainProgram(QString* failure)
{
    // Always by its full path: a bare name would be looked up in PATH.
    const QString path = mainProgramPath();
    QProcess process;
    process.setProgram(path);
    process.setArguments({});
    // True means only that the process was launched, not that its window is up; the poll timer
    // finds that out. The detached process outlives this local QProcess.
    if (process.startDetached())
        return true;
    QString reason = process.errorString();
    // A missing file gets a plain sentence in place of the system's error text.
    if (!QFileInfo::exists(path))
        reason = QStringLiteral("The file does not exist.");
    if (failure)
        *failure = QStringLiteral("The program\n%1\ncould not be started.\n\n%2").arg(path, reason);
    return false;
}

void frmSplash::reportStartFailure(const QString& failure)
{
    // Written first, because the message box blocks until the user closes it.
    std::fprintf(stderr, "%s\n", qPrintable(failure));
    QMessageBox::critical(nullptr, QStringLiteral("Karvelo LiteLine"), failure);
}

void frmSplash::onCallExeTimer()
{
    QString failure;
    if (startMainProgram(&failure))
        return;
    // Nothing will come to wait for: no more polls while the user reads the message.
    stopTimers();
    setCursor(Qt::ArrowCursor);
    // The picture and busy cursor go before the message box, which runs its own event loop until
    // it is dismissed.
    hide();
    reportStartFailure(failure);
    end(1);
}

void frmSplash::onCloseSplashTimer()
{
    // An unsuccessful search changes nothing here; the next poll comes 20 ms later, and this
    // method sets no limit on their number.
    if (m_search.findMainWindow(winId(), m_listWindows))
        end(0);
}

void frmSplash::stopTimers()
{
    m_callExeTimer->stop();
    m_closeSplashTimer->stop();
}

void frmSplash::end(int exitCode)
{
    // Stopped first, so that no later poll can call end again and emit finished twice. After a
    // failed launch they are stopped already, and stopping again does no harm.
    stopTimers();
    setCursor(Qt::ArrowCursor);
    close();
    emit finished(exitCode);
}
