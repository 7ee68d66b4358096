/*
 * Turns the entries into parallel arrays for the native library, files them by id and then blocks
 * in the library's startHotKey call. The data callback gets the same id map and the receiver. The
 * return code is seen only once that call ends, which is normally after a stop.
 */
#include "HotKeyThread.h"

#include "HK_SetDataCallback.h"
#include "HK_TraceCallback.h"
#include "HotKeyIdMap.h"
#include "HotKeyManager.h"
#include "NativeHotKeyLibrary.h"

#include "util/AppLogger.h"

#include <vector>

HotKeyThread::HotKeyThread(QList<HotKeyApplication> entries, std::shared_ptr<HotKeyIdMap> entriesById,
                           HotKeyReceiver* receiver, int changeWindowMs, int copyDataMs, AppLogger* logger)
    : m_entries(std::move(entries)), m_entriesById(std::move(entriesById)), m_receiver(receiver),
      m_changeWindowMs(changeWindowMs), m_copyDataMs(copyDataMs), m_logger(logger)
{
}

void HotKeyThread::run() noexcept
{
    // run is noexcept, so an exception leaving it would terminate the process; both handlers log
    // instead.
    try {
        const int n = int(m_entries.size());
        // These arrays own the UTF-8 bytes that namePointers refers to, so they must live until
        // startHotKey returns.
        std::vector<QByteArray> names;
        std::vector<const char*> namePointers;
        std::vector<int> modifiers;
        std::vector<int> keys;
        names.reserve(size_t(n));
        for (const HotKeyApplication& entry : m_entries) {
            // The manager hands over registrable entries only.
            const int modifier = HotKeyManager::getModifierCode(entry.getModifier()).value_or(0);
            const int key = HotKeyManager::getKeyCode(entry.getKey()).value_or(0);
            names.push_back(entry.getApplication().toUtf8());
            modifiers.push_back(modifier);
            keys.push_back(key);
            // Filed before the library is called, so that a callback can find its entry. Entries
            // with the same combination share an id: the later replaces the earlier here, while
            // both still go to the library.
            m_entriesById->insert(HotKeyManager::hotKeyId(key, modifier), entry);
        }
        // Pointers are taken once all names are in place; index i means the same entry in all
        // three arrays.
        for (const QByteArray& name : names)
            namePointers.push_back(name.constData());

        // Both callbacks live on this thread's stack for exactly as long as
        // the library may call them: it calls them only inside startHotKey.
        const HK_SetDataCallback data(m_receiver, m_entriesById, m_logger);
        const HK_TraceCallback trace(m_logger);
        const auto api = NativeHotKeyLibrary::api();
        const int rc = api->startHotKey(&HK_SetDataCallback::call, const_cast<HK_SetDataCallback*>(&data),
                                        &HK_TraceCallback::call, const_cast<HK_TraceCallback*>(&trace), n,
                                        namePointers.data(), modifiers.data(), keys.data(), m_changeWindowMs,
                                        m_copyDataMs);
        NativeHotKeyLibrary::check(rc, "startHotKey");
    } catch (const std::exception& e) {
        m_logger->errorWithCause(QStringLiteral("HotKeyThread() "), e);
    } catch (...) {
        m_logger->error(QStringLiteral("HotKeyThread() unknown failure"));
    }
}
