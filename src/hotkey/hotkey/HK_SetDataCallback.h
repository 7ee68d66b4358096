#pragma once

#include <QString>
#include <memory>

class AppLogger;
class HotKeyIdMap;
class HotKeyReceiver;

/// The library's data callback: a pressed hot key with the copied text goes
/// to the receiver under the application of its entry.
class HK_SetDataCallback {
public:
    HK_SetDataCallback(HotKeyReceiver* receiver, std::shared_ptr<const HotKeyIdMap> entries, AppLogger* logger)
        : m_receiver(receiver), m_entries(std::move(entries)), m_logger(logger)
    {
    }
    /// text is UTF-8 (null counts as empty).
    void doCallback(qint32 id, const char* text) const;
    /// The C entry point; user is an HK_SetDataCallback.
    static void call(void* user, int id, const char* text);

private:
    HotKeyReceiver* m_receiver;
    std::shared_ptr<const HotKeyIdMap> m_entries;
    AppLogger* m_logger;
};
