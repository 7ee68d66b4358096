#include "viewutils/AsyncFlagRunner.h"

#include "viewutils/GuiThread.h"

void AsyncFlagRunner::post(std::function<void(bool)> setFlag, bool flag, QObject* target)
{
    if (!setFlag)
        return;
    GuiThread::asyncExec([setFlag = std::move(setFlag), flag]() { setFlag(flag); }, target);
}
