#include "HK_SetDataCallback.h"

#include "HotKeyIdMap.h"
#include "HotKeyManager.h"
#include "HotKeyReceiver.h"

#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/KvException.h"

void HK_SetDataCallback::doCallback(qint32 id, const char* text) const
{
    QString trimmed = text ? JavaString::trim(QString::fromUtf8(text)) : QString();
    if (trimmed.isNull())
        trimmed = QStringLiteral("");
    if (!m_entries || !m_receiver)
        return;
    const auto entry = m_entries->find(HotKeyManager::idFromLibrary(id));
    if (!entry)
        return;
    m_receiver->onCapturedText(entry->getApplication(), trimmed);
}

void HK_SetDataCallback::call(void* user, int id, const char* text)
{
    const auto* self = static_cast<const HK_SetDataCallback*>(user);
    if (!self)
        return;
    try {
        self->doCallback(id, text);
    } catch (const std::exception& e) {
        if (self->m_logger)
            self->m_logger->errorWithCause(QStringLiteral("HK_SetDataCallback() "), e);
    } catch (...) {
        if (self->m_logger)
            self->m_logger->error(QStringLiteral("HK_SetDataCallback() unknown failure"));
    }
}
