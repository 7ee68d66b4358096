#include "viewutils/BusyRunner.h"

#include "viewutils/GuiThread.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

class BusyCursor {
public:
    BusyCursor() : m_active(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr && GuiThread::isGuiThread())
    {
        if (m_active)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyCursor()
    {
        if (m_active)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool m_active;
};

} // namespace

void BusyRunner::run(const std::function<void()>& action)
{
    if (!action)
        return;
    BusyCursor cursor;
    action();
}
