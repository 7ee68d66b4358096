#pragma once

#include "DaemonThread.h"
#include "HotKeyApplication.h"

#include <QList>
#include <memory>

class AppLogger;
class HotKeyIdMap;
class HotKeyReceiver;

/// The "HotKey" thread: registers its entries with the native library and
/// stays inside it until the hot keys are stopped.
class HotKeyThread : public DaemonThread {
public:
    HotKeyThread(QList<HotKeyApplication> entries, std::shared_ptr<HotKeyIdMap> entriesById,
                 HotKeyReceiver* receiver, int changeWindowMs, int copyDataMs, AppLogger* logger);

    static constexpr const char* kName = "HotKey";

protected:
    void run() noexcept override;

private:
    QList<HotKeyApplication> m_entries;
    std::shared_ptr<HotKeyIdMap> m_entriesById;
    HotKeyReceiver* m_receiver;
    int m_changeWindowMs;
    int m_copyDataMs;
    AppLogger* m_logger;
};
