/*
 * Translates between hot-key names and codes and controls the one registration with the native
 * library. init stores the receiver and calls restart, which stops a running thread, rereads the
 * timings and starts the stored entries if one is enabled. Starting filters the entries, files
 * them in a fresh id map and runs a HotKeyThread that stays inside the library; stopping asks the
 * library to let that thread return and waits for it. Copying the active window's selection runs
 * on a ChangeWindowThread with a deadline of its own.
 */
#include "HotKeyManager.h"

#include "ChangeWindowThread.h"
#include "HK_ResultCallback.h"
#include "HK_TraceCallback.h"
#include "HotKeyApplicationLookup.h"
#include "HotKeyApplicationStore.h"
#include "HotKeyIdMap.h"
#include "HotKeyPreferenceKeys.h"
#include "HotKeyThread.h"
#include "NativeHotKeyLibrary.h"

#include "util/AppLogger.h"
#include "util/AssertUtil.h"
#include "util/PreferenceStore.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

const QString HotKeyManager::kModifierControl = QStringLiteral("STRG");
const QString HotKeyManager::kModifierWin = QStringLiteral("WIN");

namespace {

AppLogger* logger()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("HotKeyManager"));
    return LOG;
}

/// One name table, held both ways round.
struct NameTable {
    // The hashes answer lookups in either direction; the lists keep the order of insertion, which
    // a QHash does not.
    QHash<QString, int> codeByName;
    QHash<int, QString> nameByCode;
    QList<int> codes;
    QStringList names;

    void add(int code, const QString& name)
    {
        codeByName.insert(name, code);
        nameByCode.insert(code, name);
        codes.append(code);
        names.append(name);
    }
};

} // namespace

// The two tables; filled once, on first use, and only read afterwards.
struct HotKeyTables {
    NameTable modifiers;
    NameTable keys;

    // The order of these calls is the order in which getKeyNames and getKeyCodes list the keys: 12
    // function keys, 4 named keys, 10 digits and 26 letters, 52 in all.
    HotKeyTables()
    {
        HotKeyManager::addModifier(*this, 2, QStringLiteral("STRG"));
        HotKeyManager::addModifier(*this, 8, QStringLiteral("WIN"));

        // F1 becomes 111 + 1 = 112 and F12 becomes 123; HotKeyKeyListener::virtualKeyOf must yield
        // the same codes.
        for (int i = 1; i <= 12; ++i)
            HotKeyManager::addKey(*this, 111 + i, QStringLiteral("F%1").arg(i));
        HotKeyManager::addKey(*this, 32, QStringLiteral("Space"));
        HotKeyManager::addKey(*this, 27, QStringLiteral("Escape"));
        HotKeyManager::addKey(*this, 9, QStringLiteral("Tab"));
        HotKeyManager::addKey(*this, 13, QStringLiteral("Return"));
        // For digits and capital letters the virtual-key code equals the character code, so "0" is
        // filed under 48 and "A" under 65.
        for (char c = '0'; c <= '9'; ++c)
            HotKeyManager::addKey(*this, c, QString(QLatin1Char(c)));
        for (char c = 'A'; c <= 'Z'; ++c)
            HotKeyManager::addKey(*this, c, QString(QLatin1Char(c)));
        logger();
    }
};

void HotKeyManager::addModifier(HotKeyTables& tables, int code, const QString& name)
{
    tables.modifiers.add(code, name);
}

void HotKeyManager::addKey(HotKeyTables& tables, int code, const QString& name)
{
    tables.keys.add(code, name);
}

namespace {

const HotKeyTables& tables()
{
    // Built by the first caller; C++ makes other threads that arrive meanwhile wait until the
    // constructor is done.
    static const HotKeyTables t;
    return t;
}

// Makes a missing name visible in a log line, where a null QString would add nothing.
QString printable(const QString& s)
{
    return s.isNull() ? QStringLiteral("null") : s;
}

/// The registration state. Written by the one controlling thread; the
/// timings are atomics because a copy may read them from any thread.
struct Registration {
    // Never deleted here, so it has to outlive the threads it is handed to.
    HotKeyReceiver* receiver = nullptr;
    std::shared_ptr<HotKeyIdMap> entriesById = std::make_shared<HotKeyIdMap>();
    // Stays set after the thread has ended, which is why isRunning asks the thread itself.
    std::shared_ptr<HotKeyThread> thread;
    std::atomic<int> changeWindowMs{100};
    std::atomic<int> copyDataMs{300};
    std::atomic<int> stopWaitMs{5000};
};

Registration& registration()
{
    static Registration r;
    return r;
}

using Clock = std::chrono::steady_clock;

std::optional<int> lookup(const NameTable& table, const QString& name)
{
    if (name.isNull())
        return std::nullopt;
    auto it = table.codeByName.constFind(name);
    if (it == table.codeByName.constEnd())
        return std::nullopt;
    return it.value();
}

} // namespace

QString HotKeyManager::getModifierName(int code)
{
    return tables().modifiers.nameByCode.value(code);
}

QString HotKeyManager::getKeyName(int code)
{
    return tables().keys.nameByCode.value(code);
}

std::optional<int> HotKeyManager::getModifierCode(const QString& name)
{
    return lookup(tables().modifiers, name);
}

std::optional<int> HotKeyManager::getKeyCode(const QString& name)
{
    return lookup(tables().keys, name);
}

QList<int> HotKeyManager::getKeyCodes()
{
    return tables().keys.codes;
}

QStringList HotKeyManager::getKeyNames()
{
    return tables().keys.names;
}

QStringList HotKeyManager::getModifierNames()
{
    return tables().modifiers.names;
}

qint64 HotKeyManager::hotKeyId(int virtualKeyCode, int modifierCode)
{
    // The modifier fills the low 16 bits and the key the bits above, so STRG+F5 is (116 << 16) | 2
    // = 7602178. Different pairs get different ids as long as modifier codes stay below 65536.
    return (qint64(virtualKeyCode) << 16) | qint64(modifierCode);
}

std::optional<qint64> HotKeyManager::hotKeyId(const HotKeyApplication& entry)
{
    const auto modifier = getModifierCode(entry.getModifier());
    const auto key = getKeyCode(entry.getKey());
    if (!modifier || !key)
        return std::nullopt;
    return hotKeyId(*key, *modifier);
}

// The modifier is checked first, so an entry with two unknown names logs only that one. Entries
// with the same key combination are all kept; in the id map the last of them wins.
QList<HotKeyApplication> HotKeyManager::selectRegistrable(const QList<HotKeyApplication>& entries)
{
    QList<HotKeyApplication> kept;
    for (const HotKeyApplication& entry : entries) {
        if (!entry.isEnabled())
            continue;
        if (!getModifierCode(entry.getModifier())) {
            logger()->error(QStringLiteral("Unknown modifier=") + printable(entry.getModifier()) +
                            QStringLiteral(" for application=") + printable(entry.getApplication()));
            continue;
        }
        if (!getKeyCode(entry.getKey())) {
            logger()->error(QStringLiteral("Unknown virtualKey=") + printable(entry.getKey()) +
                            QStringLiteral(" for application=") + printable(entry.getApplication()));
            continue;
        }
        kept.append(entry);
    }
    return kept;
}

void HotKeyManager::init(HotKeyReceiver* receiver, PreferenceStore* store)
{
    // Both checks come before any change, so a missing argument leaves the earlier receiver and
    // registration as they were.
    AssertUtil::isNotNull(store, QStringLiteral("store"));
    AssertUtil::isNotNull(receiver, QStringLiteral("delegate"));
    tables();
    // Must be set before restart, which asserts it and passes it on to the new thread.
    registration().receiver = receiver;
    restart(store);
}

bool HotKeyManager::hasReceiver()
{
    return registration().receiver != nullptr;
}

void HotKeyManager::restart(PreferenceStore* store)
{
    AssertUtil::isNotNull(store, QStringLiteral("store"));
    AssertUtil::isNotNull(registration().receiver, QStringLiteral("delegate"));
    // The stop comes first because startHotKey refuses while a thread is alive. The timings follow
    // because a new thread takes them as constructor arguments and does not see later changes.
    stopHotKey();
    readTimings(*store);
    // With no enabled entry the method ends here, after the old registration was told to stop, so
    // saving a list of disabled entries switches the hot keys off.
    if (!HotKeyApplicationLookup::anyEnabled(HotKeyApplicationStore::load(*store)))
        return;
    startFromStore(*store);
}

void HotKeyManager::startFromStore(const PreferenceStore& store)
{
    startHotKey(HotKeyApplicationStore::load(store));
}

bool HotKeyManager::isRunning()
{
    const auto& thread = registration().thread;
    return thread && thread->isAlive();
}

void HotKeyManager::startHotKey(const QList<HotKeyApplication>& entries)
{
    Registration& r = registration();
    // This also holds after a stop that ran out of time: while the old thread lives, nothing new
    // is started.
    if (isRunning()) {
        logger()->info(QStringLiteral("startHotKey() cannot start - HotKey running"));
        return;
    }
    // A fresh map rather than clearing the old one: a late callback of an
    // ended registration must not find the new entries.
    r.entriesById = std::make_shared<HotKeyIdMap>();
    // Leaving here, or at the next check, keeps the empty map in place, so registeredEntry no
    // longer finds the previous entries.
    if (entries.isEmpty())
        return;
    const QList<HotKeyApplication> kept = selectRegistrable(entries);
    if (kept.isEmpty())
        return;
    auto thread = std::make_shared<HotKeyThread>(kept, r.entriesById, r.receiver, r.changeWindowMs.load(),
                                                 r.copyDataMs.load(), logger());
    try {
        thread->start(QLatin1String(HotKeyThread::kName));
    } catch (const std::exception& e) {
        logger()->errorWithCause(QStringLiteral("startHotKey() "), e);
        return;
    }
    // Stored only after a successful start, so isRunning never reports a thread that failed to
    // start.
    r.thread = thread;
    // Gives the thread the time to grab the keys before the caller goes on
    // (a stop sent before the grab would find nothing to wake).
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void HotKeyManager::stopHotKey()
{
    Registration& r = registration();
    if (!isRunning()) {
        logger()->info(QStringLiteral("stopHotKey() HotKey not running"));
        return;
    }
    const std::shared_ptr<HotKeyThread> thread = r.thread;
    // True while the thread lives but the library has no blocked call to
    // wake yet (it is just entering it): the stop is sent again.
    bool resend = false;
    // Lives on this stack for the whole wait, since each repeated stop passes its address to the
    // library again.
    const HK_TraceCallback trace(logger());
    // Code -3 says that no hot keys are registered; as the thread was just seen alive, it is read
    // as "not yet in the blocking call" and asks for another try. Other negative codes throw
    // through check, while zero and above count as sent.
    auto sendStop = [&] {
        const int rc = NativeHotKeyLibrary::api()->stopHotKey(&HK_TraceCallback::call,
                                                               const_cast<HK_TraceCallback*>(&trace));
        resend = rc == -3;
        if (!resend)
            NativeHotKeyLibrary::check(rc, "stopHotKey");
    };
    // A failure is only logged; the wait below still runs and gives the thread its time to end.
    try {
        sendStop();
        logger()->info(QStringLiteral("stopHotKey() stop sended to HotKey"));
    } catch (const std::exception& e) {
        logger()->errorWithCause(QStringLiteral("stopHotKey() "), e);
    }
    // With the default of 5000 ms the loop waits in slices of at most 100 ms, so an unanswered
    // stop is repeated up to about 50 times. The std::min keeps the last slice from passing the
    // deadline, and the steady clock keeps system time changes out of it.
    const auto deadline = Clock::now() + std::chrono::milliseconds(r.stopWaitMs.load());
    while (thread->isAlive() && Clock::now() < deadline) {
        thread->waitUntil(std::min(deadline, Clock::now() + std::chrono::milliseconds(100)));
        if (resend && thread->isAlive()) {
            try {
                sendStop();
            } catch (const std::exception& e) {
                logger()->errorWithCause(QStringLiteral("stopHotKey() "), e);
                // A real error ends the repeats; from here the loop only waits.
                resend = false;
            }
        }
    }
    // The thread stays in r.thread, so isRunning goes on reporting it until it ends by itself.
    if (thread->isAlive())
        logger()->error(QStringLiteral("stopHotKey() HotKey still alive after stopping"));
}

void HotKeyManager::readTimings(const PreferenceStore& store)
{
    registration().changeWindowMs = store.getInt(HotKeyPreferenceKeys::kChangeWindowMs);
    registration().copyDataMs = store.getInt(HotKeyPreferenceKeys::kCopyDataMs);
}

int HotKeyManager::getChangeWindowMs()
{
    return registration().changeWindowMs.load();
}

int HotKeyManager::getCopyDataMs()
{
    return registration().copyDataMs.load();
}

int HotKeyManager::getHotKey()
{
    // api() throws when the library cannot be loaded, so that case yields -1 as well.
    try {
        return NativeHotKeyLibrary::api()->getHotKeyID();
    } catch (const std::exception& e) {
        logger()->errorWithCause(QStringLiteral("getHotKey() "), e);
        return -1;
    }
}

std::optional<HotKeyApplication> HotKeyManager::registeredEntry(qint64 id)
{
    // An entry is found as soon as the thread has filed it, even before the library has taken the
    // keys, and also after a stop, until the next start replaces the map.
    return registration().entriesById->find(id);
}

qint64 HotKeyManager::copyWaitLimitMs(const PreferenceStore& store)
{
    qint64 base = store.getLong(HotKeyPreferenceKeys::kChangeWindowMs);
    // A negative time would end the wait before it began; an absurd one
    // would overflow the deadline. Neither can be meant.
    if (base <= 0)
        base = 100;
    base = std::min<qint64>(base, qint64(1) << 40);
    // A stored 250 gives 2500 ms; a stored 0 or -5 counts as 100 and gives 1000 ms.
    return base * 10;
}

QString HotKeyManager::copyActiveWindowSelection(const PreferenceStore& store, AppLogger* log)
{
    if (!log)
        log = logger();
    try {
        // Shared ownership, because the wait below can end before the thread does.
        auto result = std::make_shared<HK_ResultCallback>(log);
        auto thread = std::make_shared<ChangeWindowThread>(result);
        thread->start(QString(), true);
        const auto deadline = Clock::now() + std::chrono::milliseconds(copyWaitLimitMs(store));
        while (thread->isAlive() && Clock::now() < deadline)
            thread->waitUntil(std::min(deadline, Clock::now() + std::chrono::milliseconds(50)));
        if (thread->isAlive())
            log->info(QStringLiteral("ChangeWindowThread is still running"));
        // Read once, also after a timeout: text that arrives later is not delivered to this
        // caller.
        return result->result();
    } catch (const std::exception& e) {
        log->errorWithCause(QStringLiteral("copyActiveWindowSelection() "), e);
        return QString();
    }
}

void HotKeyManager::setStopWaitMsForTesting(int ms)
{
    // Takes effect at the next stopHotKey, which reads the value once to fix its deadline.
    registration().stopWaitMs = ms;
}
