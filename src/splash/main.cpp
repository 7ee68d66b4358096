// The launcher: shows its picture, starts the main program beside it and
// goes once the main program's window is on the screen.
#include "X11WindowList.h"
#include "frmSplash.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The launcher ends when its form says so, with the form's exit code.
    application.setQuitOnLastWindowClosed(false);

    const std::unique_ptr<X11WindowList> windows = X11WindowList::forApplication();
    if (!windows) {
        // Not on X: no window can be watched, so only the start is left to do.
        QString failure;
        if (frmSplash::startMainProgram(&failure))
            return 0;
        frmSplash::reportStartFailure(failure);
        return 1;
    }

    frmSplash form([&windows]() { return windows->windows(); });
    QObject::connect(&form, &frmSplash::finished, &application, &QCoreApplication::exit, Qt::QueuedConnection);
    form.show();
    return application.exec();
}
