// Saves a part of the screen of $DISPLAY as a PNG: screen-grab OUT X Y W H.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6 || !QGuiApplication::primaryScreen())
        return 2;
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, args[2].toInt(), args[3].toInt(),
                                                                      args[4].toInt(), args[5].toInt());
    return !shot.isNull() && shot.save(args[1], "PNG") ? 0 : 1;
}
