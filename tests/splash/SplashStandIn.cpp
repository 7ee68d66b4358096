// Stands in for the main program in the launcher's tests. Appends to the file
// named by SPLASH_STANDIN_RECORD how it was started (its pid, argv[0] and
// arguments), and after SPLASH_STANDIN_DELAY_MS (3000 by default) shows a
// window titled SPLASH_STANDIN_TITLE (the main window's title by default),
// recording the moment the window is on the screen. Ends by itself after a
// while, so that a failed test leaves nothing running.
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <unistd.h>

namespace {

void record(const QString& line)
{
    QFile file(qEnvironmentVariable("SPLASH_STANDIN_RECORD"));
    if (file.fileName().isEmpty() || !file.open(QIODevice::Append | QIODevice::Text))
        return;
    file.write(line.toUtf8() + '\n');
}

} // namespace

int main(int argc, char** argv)
{
    // argv as it came, before the toolkit takes its options out.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    record(QStringLiteral("start %1").arg(::getpid()));
    record(QStringLiteral("argv0 ") + QString::fromLocal8Bit(argv[0]));
    record(QStringLiteral("args %1 %2").arg(arguments.size()).arg(arguments.join(QLatin1Char(' '))));

    QApplication application(argc, argv);
    const QString title = qEnvironmentVariableIsSet("SPLASH_STANDIN_TITLE")
                              ? qEnvironmentVariable("SPLASH_STANDIN_TITLE")
                              : QStringLiteral("Karvelo LiteLine  spot it - take it - keep it (Version 2.4.5 - Build: 20100317-1936)");
    bool delayOk = false;
    int delay = qEnvironmentVariableIntValue("SPLASH_STANDIN_DELAY_MS", &delayOk);
    if (!delayOk)
        delay = 3000;

    QWidget window;
    window.setWindowTitle(title);
    window.resize(320, 200);
    QTimer exposed;
    exposed.setInterval(5);
    QObject::connect(&exposed, &QTimer::timeout, [&]() {
        if (window.windowHandle() && window.windowHandle()->isExposed()) {
            exposed.stop();
            record(QStringLiteral("shown %1").arg(QDateTime::currentMSecsSinceEpoch()));
        }
    });
    QTimer::singleShot(delay, [&]() {
        window.show();
        exposed.start();
    });
    QTimer::singleShot(120000, &application, &QCoreApplication::quit);
    return application.exec();
}
