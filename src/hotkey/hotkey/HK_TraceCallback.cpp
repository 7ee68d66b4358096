#include "HK_TraceCallback.h"

#include "util/AppLogger.h"

void HK_TraceCallback::doCallback(const char* text) const
{
    if (m_logger && text && m_logger->isFineEnabled())
        m_logger->fine(QStringLiteral("kvk370: ") + QString::fromUtf8(text));
}

void HK_TraceCallback::call(void* user, const char* text)
{
    try {
        if (user)
            static_cast<const HK_TraceCallback*>(user)->doCallback(text);
    } catch (...) {
        // Nothing may unwind into the C library.
    }
}
