// The HotKey thread, its start and stop, and the copy of the active window's
// selection, against a scripted stand-in for the native library.

#include "HotKeyTestLog.h"

#include "hotkey/HotKeyApplicationStore.h"
#include "hotkey/HotKeyManager.h"
#include "hotkey/HotKeyPreferenceKeys.h"
#include "hotkey/HotKeyReceiver.h"
#include "hotkey/NativeHotKeyLibrary.h"

#include "TestSupport.h"
#include "util/KvException.h"
#include "util/PreferenceStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// What the stand-in library saw and how it behaves.
struct FakeLibrary {
    // Guards the state that the test thread shares with the threads inside start() and
    // copySelection(). The condition variable next to it serves the waits on blocked,
    // stopRequested, releaseLate and lateDone, so a change to one of these needs a notify_all() to
    // be noticed in time.
    std::mutex mutex;
    std::condition_variable changed;
    // startHotKey
    int startRc = 0;
    // True only while start() sits in its wait, that is, while a registration is active.
    // waitBlocked() waits for it and stop() refuses without it.
    bool blocked = false;
    bool stopRequested = false;
    // Makes stop() report success while start() goes on waiting, which gives a thread that
    // outlives its stop.
    bool ignoreStop = false;
    int starts = 0;
    std::vector<std::string> applications;
    std::vector<int> modifiers, keys;
    // The start value differs from 0, because 0 is a real argument: it is what the library gets
    // when no timings are stored.
    int changeWindowMs = -99, copyDataMs = -99;
    NativeHotKeyApi::DataCallback data = nullptr;
    void* dataUser = nullptr;
    // copyActiveWindowSelection
    enum class Copy { Answer, Silent, Late } copy = Copy::Answer;
    std::string copyText;
    bool releaseLate = false;
    bool lateDone = false;

    // One instance for the whole process: the entry points are plain function pointers, and stop()
    // and hotKeyId() get no argument that could lead to a particular object.
    static FakeLibrary& get()
    {
        static FakeLibrary f;
        return f;
    }
    // Leaves blocked, data and dataUser alone. They belong to start(), which clears blocked and
    // data itself when its wait ends.
    void reset()
    {
        std::lock_guard<std::mutex> lock(mutex);
        startRc = 0;
        stopRequested = ignoreStop = false;
        starts = 0;
        applications.clear();
        modifiers.clear();
        keys.clear();
        changeWindowMs = copyDataMs = -99;
        copy = Copy::Answer;
        copyText.clear();
        releaseLate = lateDone = false;
    }

    // Behaves like a registration that blocks its thread: it records the arguments, publishes the
    // callback and then waits for stop(). The wait gives up the mutex, which is what lets stop()
    // and press() in from other threads.
    static int start(NativeHotKeyApi::DataCallback data, void* dataUser, NativeHotKeyApi::TraceCallback trace,
                     void* traceUser, int count, const char* const* apps, const int* mods, const int* vks,
                     int changeMs, int copyMs)
    {
        FakeLibrary& f = get();
        std::unique_lock<std::mutex> lock(f.mutex);
        ++f.starts;
        f.applications.assign(apps, apps + count);
        f.modifiers.assign(mods, mods + count);
        f.keys.assign(vks, vks + count);
        f.changeWindowMs = changeMs;
        f.copyDataMs = copyMs;
        if (trace)
            trace(traceUser, "startHotKey() key already grabbed by another client");
        // A failing start leaves before the callback and blocked are set, so waitBlocked() does
        // not take it for a registration. The trace line above has been sent by then.
        if (f.startRc != 0)
            return f.startRc;
        f.data = data;
        f.dataUser = dataUser;
        f.blocked = true;
        // The stop that ended an earlier registration leaves this flag set. Without clearing it,
        // the second start of a restart would return at once.
        f.stopRequested = false;
        f.changed.notify_all();
        // The condition is tested again only after a wake-up, so clearing ignoreStop has to be
        // followed by a notify_all(), either directly or through another stop().
        f.changed.wait(lock, [&] { return f.stopRequested && !f.ignoreStop; });
        f.blocked = false;
        f.data = nullptr;
        f.changed.notify_all();
        return 0;
    }
    // Only asks for the end and returns at once; start() comes back later on its own thread. With
    // no registration blocked it answers -3 and changes nothing.
    static int stop(NativeHotKeyApi::TraceCallback, void*)
    {
        FakeLibrary& f = get();
        std::lock_guard<std::mutex> lock(f.mutex);
        if (!f.blocked)
            return -3;
        f.stopRequested = true;
        f.changed.notify_all();
        return 0;
    }
    // The id of STRG+A: key code 65 × 65536 + modifier 2 = 4259842.
    static int hotKeyId() { return 4259842; }
    static int copySelection(NativeHotKeyApi::ResultCallback result, void* user, NativeHotKeyApi::TraceCallback,
                             void*, int flag)
    {
        FakeLibrary& f = get();
        std::unique_lock<std::mutex> lock(f.mutex);
        // Any flag but 1 gets an error code and no callback, so the texts expected in the copy
        // test arrive only if the manager passes 1.
        if (flag != 1)
            return -4;
        switch (f.copy) {
        case Copy::Answer:
            result(user, 0, f.copyText.c_str());
            break;
        case Copy::Silent:
            break;
        case Copy::Late: {
            f.changed.wait(lock, [&] { return f.releaseLate; });
            // The text is copied while the lock is held, because the callback below runs without
            // it and the pointer has to stay valid for the whole call.
            const std::string text = f.copyText;
            lock.unlock();
            result(user, 0, text.c_str()); // the caller has given up by now
            lock.lock();
            // Set after the callback has returned, so a test that sees lateDone knows the late
            // answer has been handled to its end.
            f.lateDone = true;
            f.changed.notify_all();
            break;
        }
        }
        return 0;
    }
    /// A press as the library reports it, from a thread of its own.
    void press(int id, const char* text)
    {
        NativeHotKeyApi::DataCallback cb;
        void* user;
        {
            // Only the pointers are read under the lock. The callback then runs without it, so it
            // may take its time or call the library again without a deadlock.
            std::lock_guard<std::mutex> lock(mutex);
            cb = data;
            user = dataUser;
        }
        ASSERT_NE(cb, nullptr) << "no registration blocked";
        // Runs on the calling thread, and the tests read the recorded texts as soon as press()
        // returns, with no wait in between.
        cb(user, id, text);
    }
    bool waitBlocked()
    {
        std::unique_lock<std::mutex> lock(mutex);
        // A registration that is already blocked satisfies the condition at once, so it does not
        // matter whether start() got there before this call. After five seconds without one the
        // result is false.
        return changed.wait_for(lock, std::chrono::seconds(5), [&] { return blocked; });
    }
};

// Keeps the texts in order of arrival and takes no lock, so it must be read on the thread that
// called press() or after that call has finished.
struct RecordingReceiver : HotKeyReceiver {
    std::vector<std::pair<QString, QString>> texts;
    void onCapturedText(const QString& application, const QString& text) override
    {
        texts.emplace_back(application, text);
    }
};

HotKeyApplication entry(const char* app, const char* mod, const char* key, bool enabled = true)
{
    auto s = [](const char* t) { return t ? QString::fromUtf8(t) : QString(); };
    return HotKeyApplication(s(app), s(mod), s(key), enabled);
}

// Puts the scripted library in place of the native one for each test and makes sure that no HotKey
// thread is left when the test is over.
class HotKeyRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FakeLibrary::get().reset();
        auto api = std::make_shared<NativeHotKeyApi>();
        api->startHotKey = &FakeLibrary::start;
        api->stopHotKey = &FakeLibrary::stop;
        api->getHotKeyID = &FakeLibrary::hotKeyId;
        api->copyActiveWindowSelection = &FakeLibrary::copySelection;
        NativeHotKeyLibrary::setApiForTesting(api);
        // Set anew each time, because one test shortens this limit to 150 ms and the setting would
        // otherwise carry over to the next test.
        HotKeyManager::setStopWaitMsForTesting(5000);
    }
    void TearDown() override
    {
        {
            // Comes before the stop, since a thread that ignores stops would run into the limit
            // and stay alive. The inner block matters too: stop() locks the same mutex, so holding
            // it across stopHotKey() would deadlock.
            std::lock_guard<std::mutex> lock(FakeLibrary::get().mutex);
            FakeLibrary::get().ignoreStop = false;
        }
        HotKeyManager::stopHotKey();
        ASSERT_FALSE(HotKeyManager::isRunning());
        NativeHotKeyLibrary::setApiForTesting(nullptr);
        NativeHotKeyLibrary::setLibraryPathForTesting(QString());
    }

    testsupport::ScopedWorkDir m_work;
    // Declared after m_work, whose path it uses; members go in reverse order, so the log is
    // finished before its directory.
    HotKeyTestLog m_log{m_work.filePath(QStringLiteral("hotkey.log"))};
};

TEST_F(HotKeyRunTest, InitAndRestartRequireStoreAndReceiver)
{
    PreferenceStore store;
    RecordingReceiver receiver;
    // Turns a call into the text of its failure. A call that does not throw gives a text of its
    // own, so it shows up as a mismatch.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const KvException& e) {
            return e.message();
        }
        return QStringLiteral("<no failure>");
    };
    EXPECT_EQ(message([&] { HotKeyManager::init(&receiver, nullptr); }),
              QStringLiteral("Assertion failed: Value of store is null."));
    // With both arguments null the message names the store, which shows that the store is checked
    // before the receiver.
    EXPECT_EQ(message([&] { HotKeyManager::init(nullptr, nullptr); }),
              QStringLiteral("Assertion failed: Value of store is null."));
    EXPECT_EQ(message([&] { HotKeyManager::init(nullptr, &store); }),
              QStringLiteral("Assertion failed: Value of delegate is null."));
    EXPECT_EQ(FakeLibrary::get().starts, 0);
}

TEST_F(HotKeyRunTest, StartRegistersValidEntriesAndDeliversTrimmedTexts)
{
    PreferenceStore store;
    // "Off" is disabled and ALT is not a known modifier, so three of the five entries reach the
    // library. "Mail" and "Later" share STRG+F5, and both are still passed on.
    HotKeyApplicationStore::save(store, {entry("Off", "STRG", "F1", false), entry("Alt", "ALT", "F2"),
                                         entry("Mail", "STRG", "F5"), entry("Web", "WIN", "Space"),
                                         entry("Later", "STRG", "F5")});
    RecordingReceiver receiver;
    HotKeyManager::init(&receiver, &store);
    ASSERT_TRUE(FakeLibrary::get().waitBlocked());
    EXPECT_TRUE(HotKeyManager::isRunning());

    FakeLibrary& f = FakeLibrary::get();
    EXPECT_EQ(f.applications, (std::vector<std::string>{"Mail", "Web", "Later"}));
    // The arrays run in parallel: position 1 is "Web" with WIN as 8 and Space as 32, while STRG is
    // 2 and F5 is 116.
    EXPECT_EQ(f.modifiers, (std::vector<int>{2, 8, 2}));
    EXPECT_EQ(f.keys, (std::vector<int>{116, 32, 116}));
    // No stored timings: the library gets 0 and uses its own defaults.
    EXPECT_EQ(f.changeWindowMs, 0);
    EXPECT_EQ(f.copyDataMs, 0);
    EXPECT_EQ(m_log.count(QStringLiteral("Unknown modifier=ALT for application=Alt")), 1);

    // The id carries the key code above the modifier: 116 × 65536 + 2 = 7602178 for STRG+F5, and
    // 32 × 65536 + 8 = 2097160 for WIN+Space.
    f.press(7602178, "  Anna Berg\r\n");  // STRG+F5: the later entry of the two wins
    f.press(2097160, nullptr);            // WIN+Space with no text
    f.press(4259842, "nobody has STRG+A"); // unknown id: nothing
    EXPECT_EQ(receiver.texts, (std::vector<std::pair<QString, QString>>{
                                  {QStringLiteral("Later"), QStringLiteral("Anna Berg")},
                                  {QStringLiteral("Web"), QStringLiteral("")}}));
    EXPECT_EQ(HotKeyManager::getHotKey(), 4259842);
}

TEST_F(HotKeyRunTest, StopAndRestartWithoutStallAndWithTheirLogLines)
{
    PreferenceStore store;
    store.setValue(HotKeyPreferenceKeys::kChangeWindowMs, 40);
    store.setValue(HotKeyPreferenceKeys::kCopyDataMs, 250);
    HotKeyApplicationStore::save(store, {entry("Mail", "STRG", "F9")});
    RecordingReceiver receiver;

    HotKeyManager::stopHotKey();
    EXPECT_EQ(m_log.count(QStringLiteral("stopHotKey() HotKey not running")), 1);

    HotKeyManager::init(&receiver, &store);
    ASSERT_TRUE(FakeLibrary::get().waitBlocked());
    EXPECT_EQ(FakeLibrary::get().changeWindowMs, 40);
    EXPECT_EQ(FakeLibrary::get().copyDataMs, 250);

    // The refused start must not disturb the running registration: the id of STRG+F9, key code 120
    // with modifier 2, still leads to "Mail" afterwards.
    HotKeyManager::startHotKey({entry("Other", "STRG", "F1")});
    EXPECT_EQ(m_log.count(QStringLiteral("startHotKey() cannot start - HotKey running")), 1);
    EXPECT_EQ(HotKeyManager::registeredEntry(HotKeyManager::hotKeyId(120, 2))->getApplication(),
              QStringLiteral("Mail"));

    const auto t0 = Clock::now();
    HotKeyManager::restart(&store);
    ASSERT_TRUE(FakeLibrary::get().waitBlocked());
    EXPECT_LT(Clock::now() - t0, milliseconds(3000)); // a stall would wait out the 5 s stop limit
    EXPECT_EQ(FakeLibrary::get().starts, 2);
    EXPECT_EQ(m_log.count(QStringLiteral("stopHotKey() stop sended to HotKey")), 1);
    // The one line is from the refused start above. A restart that began its new thread before the
    // old one had ended would add a second.
    EXPECT_EQ(m_log.count(QStringLiteral("cannot start")), 1);

    // All entries disabled: the ids are cleared and nothing starts.
    HotKeyManager::stopHotKey();
    HotKeyManager::startHotKey({entry("Mail", "STRG", "F9", false)});
    EXPECT_FALSE(HotKeyManager::isRunning());
    // STRG+F9 belonged to "Mail" until now. Its id must be forgotten although no new registration
    // takes its place.
    EXPECT_FALSE(HotKeyManager::registeredEntry(HotKeyManager::hotKeyId(120, 2)));
}

/// The thread of a failed start ends by itself; a loaded machine only makes
/// that later.
void waitUntilStopped()
{
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    // Gives up silently at the deadline; the callers check isRunning() afterwards, and that check
    // reports a thread that never ended.
    while (HotKeyManager::isRunning() && Clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(5));
}

TEST_F(HotKeyRunTest, FailingLibraryEndsTheThreadAndALaterStartRunsAgain)
{
    FakeLibrary::get().startRc = -1; // no X display
    HotKeyManager::startHotKey({entry("Mail", "STRG", "F9")});
    waitUntilStopped();
    EXPECT_FALSE(HotKeyManager::isRunning());
    EXPECT_TRUE(m_log.text().contains(QStringLiteral("HotKeyThread() "))) << m_log.text().toStdString();
    EXPECT_TRUE(m_log.text().contains(QStringLiteral("no X display"))) << m_log.text().toStdString();

    // The failed thread must not count as running any more, or this start would be refused.
    FakeLibrary::get().startRc = 0;
    HotKeyManager::startHotKey({entry("Mail", "STRG", "F9")});
    EXPECT_TRUE(FakeLibrary::get().waitBlocked());

    // A library file that is not there: logged by the thread, nothing runs.
    HotKeyManager::stopHotKey();
    NativeHotKeyLibrary::setApiForTesting(nullptr);
    NativeHotKeyLibrary::setLibraryPathForTesting(m_work.filePath(QStringLiteral("lib/libkvk370.so")));
    HotKeyManager::startHotKey({entry("Mail", "STRG", "F9")});
    waitUntilStopped();
    EXPECT_FALSE(HotKeyManager::isRunning());
    EXPECT_TRUE(m_log.text().contains(QStringLiteral("could not be loaded"))) << m_log.text().toStdString();
    EXPECT_EQ(HotKeyManager::getHotKey(), -1);
}

TEST_F(HotKeyRunTest, ThreadThatOutlivesTheStopBlocksLaterStarts)
{
    // The stop below is meant to time out, so the short limit spares the test the five seconds set
    // in SetUp().
    HotKeyManager::setStopWaitMsForTesting(150);
    HotKeyManager::startHotKey({entry("Mail", "STRG", "F9")});
    ASSERT_TRUE(FakeLibrary::get().waitBlocked());
    {
        std::lock_guard<std::mutex> lock(FakeLibrary::get().mutex);
        FakeLibrary::get().ignoreStop = true;
    }
    // The library answers this stop with success, yet start() keeps waiting because of ignoreStop,
    // so the manager's own wait runs out.
    HotKeyManager::stopHotKey();
    EXPECT_EQ(m_log.count(QStringLiteral("stopHotKey() HotKey still alive after stopping")), 1);
    HotKeyManager::startHotKey({entry("Mail", "STRG", "F9")});
    EXPECT_EQ(m_log.count(QStringLiteral("startHotKey() cannot start - HotKey running")), 1);
    {
        std::lock_guard<std::mutex> lock(FakeLibrary::get().mutex);
        FakeLibrary::get().ignoreStop = false;
        // stopRequested is already true, so this wake-up is enough for start() to see the cleared
        // flag and return.
        FakeLibrary::get().changed.notify_all();
    }
}

// The limit is ten times the stored change-window time, so 30 gives 300 ms and 250 gives 2500 ms.
// An absent, zero, negative or non-numeric value falls back to 1000 ms.
TEST(HotKeyCopyWaitTest, WaitLimitFromTheChangeWindowTime)
{
    struct Case {
        const char* stored; // nullptr: absent
        qint64 limitMs;
    };
    for (const Case& c : {Case{nullptr, 1000}, Case{"0", 1000}, Case{"30", 300}, Case{"250", 2500},
                          Case{"-5", 1000}, Case{"junk", 1000}}) {
        PreferenceStore store;
        if (c.stored)
            store.setValue(HotKeyPreferenceKeys::kChangeWindowMs, QString::fromUtf8(c.stored));
        EXPECT_EQ(HotKeyManager::copyWaitLimitMs(store), c.limitMs) << (c.stored ? c.stored : "absent");
    }
}

TEST_F(HotKeyRunTest, CopyOfTheActiveWindowSelection)
{
    PreferenceStore store;
    FakeLibrary& f = FakeLibrary::get();

    f.copyText = "\n  Anna Berg\n80331 M\xc3\xbcnchen \t";
    // Blanks and line breaks go at both ends only; the break between the two lines of the address
    // stays.
    EXPECT_EQ(HotKeyManager::copyActiveWindowSelection(store), QString::fromUtf8("Anna Berg\n80331 München"));

    f.copyText = " \r\n \n";
    const QString blank = HotKeyManager::copyActiveWindowSelection(store);
    // A selection of nothing but blanks is an answer and comes back empty but not null. Null is
    // kept for the cases below where no answer came, so callers can tell the two apart.
    EXPECT_FALSE(blank.isNull());
    EXPECT_EQ(blank, QStringLiteral(""));

    // Returned without calling back: absent, without waiting for the limit
    // (10 x 1000 ms here).
    store.setValue(HotKeyPreferenceKeys::kChangeWindowMs, 1000);
    f.copy = FakeLibrary::Copy::Silent;
    auto t0 = Clock::now();
    EXPECT_TRUE(HotKeyManager::copyActiveWindowSelection(store).isNull());
    EXPECT_LT(Clock::now() - t0, milliseconds(3000));

    // Too slow: the caller gives up after 10 x 5 ms; the late answer lands
    // in the abandoned callback without harm.
    store.setValue(HotKeyPreferenceKeys::kChangeWindowMs, 5);
    f.copy = FakeLibrary::Copy::Late;
    f.copyText = "late";
    t0 = Clock::now();
    EXPECT_TRUE(HotKeyManager::copyActiveWindowSelection(store).isNull());
    // The lower bound shows that the caller really waited out its 10 × 5 ms and did not give up
    // early.
    EXPECT_GE(Clock::now() - t0, milliseconds(50));
    EXPECT_EQ(m_log.count(QStringLiteral("ChangeWindowThread is still running")), 1);
    {
        std::unique_lock<std::mutex> lock(f.mutex);
        f.releaseLate = true;
        f.changed.notify_all();
        // The wait frees the mutex, which copySelection() needs to see releaseLate. Waiting for
        // lateDone keeps the test from moving on while the abandoned callback is still running.
        EXPECT_TRUE(f.changed.wait_for(lock, std::chrono::seconds(5), [&] { return f.lateDone; }));
    }

    // No library: logged, absent at once.
    NativeHotKeyLibrary::setApiForTesting(nullptr);
    NativeHotKeyLibrary::setLibraryPathForTesting(m_work.filePath(QStringLiteral("missing.so")));
    store.setValue(HotKeyPreferenceKeys::kChangeWindowMs, 1000);
    t0 = Clock::now();
    EXPECT_TRUE(HotKeyManager::copyActiveWindowSelection(store).isNull());
    EXPECT_LT(Clock::now() - t0, milliseconds(3000)); // the limit is 10 s
    EXPECT_TRUE(m_log.text().contains(QStringLiteral("copyActiveWindowSelection() "))) << m_log.text().toStdString();
}

} // namespace
