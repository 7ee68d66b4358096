#include "ChangeWindowThread.h"

#include "HK_ResultCallback.h"
#include "HK_TraceCallback.h"
#include "NativeHotKeyLibrary.h"

#include "util/AppLogger.h"

void ChangeWindowThread::run() noexcept
{
    AppLogger* log = m_resultCallback->logger();
    try {
        const HK_TraceCallback trace(log);
        const auto api = NativeHotKeyLibrary::api();
        const int rc = api->copyActiveWindowSelection(&HK_ResultCallback::call, m_resultCallback.get(),
                                                      &HK_TraceCallback::call,
                                                      const_cast<HK_TraceCallback*>(&trace), 1);
        NativeHotKeyLibrary::check(rc, "copyActiveWindowSelection");
    } catch (const std::exception& e) {
        if (log)
            log->errorWithCause(QStringLiteral("copyActiveWindowSelection() "), e);
    } catch (...) {
        if (log)
            log->error(QStringLiteral("copyActiveWindowSelection() unknown failure"));
    }
}
