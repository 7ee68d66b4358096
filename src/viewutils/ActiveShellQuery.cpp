#include "viewutils/ActiveShellQuery.h"

#include "viewutils/GuiThread.h"

#include <QApplication>

ActiveShellQuery::ActiveShellQuery(QPointer<QWidget>* result)
    : m_result(result)
{
}

void ActiveShellQuery::run()
{
    *m_result = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr
                    ? QApplication::activeWindow()
                    : nullptr;
}

QWidget* ActiveShellQuery::activeShell()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return nullptr;
    // The slot lives on the heap: a caller that stops waiting must not leave
    // the GUI thread writing into a dead stack frame.
    auto slot = std::make_shared<QPointer<QWidget>>();
    GuiThread::syncExec([slot]() { ActiveShellQuery(slot.get()).run(); });
    return slot->data();
}
