#include "HK_ResultCallback.h"

#include "util/AppLogger.h"
#include "util/JavaString.h"

void HK_ResultCallback::doCallback(int, const char* text)
{
    QString trimmed = text ? JavaString::trim(QString::fromUtf8(text)) : QString();
    if (trimmed.isNull())
        trimmed = QStringLiteral("");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_result = trimmed;
}

QString HK_ResultCallback::result() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_result;
}

void HK_ResultCallback::call(void* user, int code, const char* text)
{
    auto* self = static_cast<HK_ResultCallback*>(user);
    if (!self)
        return;
    try {
        self->doCallback(code, text);
    } catch (const std::exception& e) {
        if (self->m_logger)
            self->m_logger->errorWithCause(QStringLiteral("copyActiveWindowSelection() "), e);
    } catch (...) {
    }
}
