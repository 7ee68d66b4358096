// The native hot-key library against a real X server (Xvfb): grabs, key
// presses sent through XTEST (xdotool), PRIMARY owned by xclip or by the test.
// Every test gets a server of its own, so no grab or selection owner of one
// test can reach another; waits end on what the server or the library
// reports, with generous caps that only matter when something is broken.

#include "kvk370.h"

#include "XvfbSession.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

bool toolsPresent()
{
    for (const char* tool : {"Xvfb", "xdotool", "xclip"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

/// Cap of every wait on the library, a helper program or the server. Reached
/// only when the awaited thing never comes; a loaded machine just gets there
/// later.
constexpr int kWaitCapMs = 20000;
/// "Promptly": far below the long waits the tests set up (8 s), far above
/// what a loaded machine needs to wake a thread.
constexpr auto kPrompt = std::chrono::milliseconds(3000);
/// The trace of a key the library did grab ("already grabbed by another
/// program" does not contain it).
const std::string kGrabbed = "() grabbed virtualKey";

/// Everything the library reports, for waiting on from the test thread.
struct Recorder {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<int, std::string>> data;
    std::vector<std::string> traces;

    static void onData(void* user, int id, const char* text)
    {
        auto* self = static_cast<Recorder*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->data.emplace_back(id, text ? text : "<null>");
        self->changed.notify_all();
    }
    static void onTrace(void* user, const char* text)
    {
        auto* self = static_cast<Recorder*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->traces.emplace_back(text ? text : "<null>");
        self->changed.notify_all();
    }
    bool waitForData(size_t count, int ms = kWaitCapMs)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return data.size() >= count; });
    }
    bool waitForTrace(const std::string& part, size_t count = 1, int ms = kWaitCapMs)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(ms), [&] {
            size_t n = 0;
            for (const auto& t : traces)
                n += t.find(part) != std::string::npos;
            return n >= count;
        });
    }
    std::pair<int, std::string> dataAt(size_t index)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return index < data.size() ? data[index] : std::make_pair(-1, std::string("<none>"));
    }
    size_t dataCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return data.size();
    }
    std::string allTraces()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::string s;
        for (const auto& t : traces)
            s += t + "\n";
        return s;
    }
};

struct HotKey {
    const char* application;
    int modifier;
    int virtualKey;
};

/// startHotKey on its own thread, as the program's "HotKey" thread runs it.
class Registration {
public:
    Registration(Recorder& rec, std::vector<HotKey> keys, int changeWindowMs = 0, int copyDataMs = 0)
        : m_keys(std::move(keys))
    {
        for (const auto& k : m_keys) {
            m_apps.push_back(k.application);
            m_mods.push_back(k.modifier);
            m_vks.push_back(k.virtualKey);
        }
        m_thread = std::thread([this, &rec, changeWindowMs, copyDataMs] {
            m_rc = startHotKey(&Recorder::onData, &rec, &Recorder::onTrace, &rec, int(m_keys.size()),
                               m_apps.data(), m_mods.data(), m_vks.data(), changeWindowMs, copyDataMs);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
            m_ended.notify_all();
        });
    }
    /// Stops and returns the time until startHotKey returned.
    std::chrono::milliseconds stop()
    {
        const auto t0 = Clock::now();
        stopHotKey(nullptr, nullptr);
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_ended.wait_for(lock, std::chrono::milliseconds(kWaitCapMs), [&] { return m_done; });
        }
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0);
        if (m_thread.joinable())
            m_thread.join();
        return elapsed;
    }
    ~Registration()
    {
        if (m_thread.joinable())
            stop();
    }
    int rc() const { return m_rc; }

private:
    std::vector<HotKey> m_keys;
    std::vector<const char*> m_apps;
    std::vector<int> m_mods;
    std::vector<int> m_vks;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    int m_rc = 12345;
};

int run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(kWaitCapMs)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void pressKey(const char* combo)
{
    ASSERT_EQ(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(combo)}), 0) << combo;
}

/// A direct X connection of the test, for asking the server, owning keys or
/// a selection without ever answering, and seeing the requests that come.
class RawClient {
public:
    RawClient()
    {
        m_c = xcb_connect(nullptr, nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~RawClient() { xcb_disconnect(m_c); }
    xcb_window_t primaryOwner()
    {
        xcb_get_selection_owner_reply_t* r =
            xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, 1 /* PRIMARY */), nullptr);
        xcb_window_t owner = XCB_WINDOW_NONE;
        if (r)
            owner = r->owner;
        free(r);
        return owner;
    }
    /// Polls the server until PRIMARY has (or has no longer) an owner.
    bool waitForPrimaryOwner(bool present)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitCapMs);
        while ((primaryOwner() != XCB_WINDOW_NONE) != present) {
            if (Clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    void grabAnyKeyWith(uint16_t mods)
    {
        xcb_grab_key(m_c, 1, m_root, mods, XCB_GRAB_ANY, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        sync();
    }
    void ownPrimarySilently()
    {
        xcb_window_t w = xcb_generate_id(m_c);
        xcb_create_window(m_c, 0, w, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0,
                          nullptr);
        xcb_set_selection_owner(m_c, w, 1 /* PRIMARY */, XCB_CURRENT_TIME);
        sync();
    }
    /// Waits for the next request for the selection this client owns: the
    /// sign that a reader has asked and is now waiting for an answer.
    bool waitForSelectionRequest(xcb_selection_request_event_t* request = nullptr)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitCapMs);
        for (;;) {
            while (xcb_generic_event_t* ev = xcb_poll_for_event(m_c)) {
                const bool isRequest = (ev->response_type & 0x7f) == XCB_SELECTION_REQUEST;
                if (isRequest && request)
                    *request = *reinterpret_cast<xcb_selection_request_event_t*>(ev);
                free(ev);
                if (isRequest)
                    return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(m_c))
                return false;
            pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
            poll(&p, 1, int(left.count()));
        }
    }

    /// Answers a request as an owner does: the text into the requestor's
    /// property, then the notice that it is there.
    void answer(const xcb_selection_request_event_t& request, const std::string& text)
    {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, request.target, 8,
                            uint32_t(text.size()), text.data());
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = request.property;
        xcb_send_event(m_c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
        sync();
    }

private:
    void sync() { free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }
    xcb_connection_t* m_c;
    xcb_window_t m_root;
};

/// Owns PRIMARY from the start and answers nobody unless told to.
struct SilentOwner : RawClient {
    SilentOwner() { ownPrimarySilently(); }
};

/// Presses the registered ctrl+F9 and returns once the owner of PRIMARY has
/// been asked for it: the library is then waiting for the answer.
void pressAndAwaitRequest(RawClient& owner, xcb_selection_request_event_t* request = nullptr)
{
    pressKey("ctrl+F9");
    ASSERT_TRUE(owner.waitForSelectionRequest(request));
}

/// xclip in the foreground as the owner of PRIMARY. Ready once the server
/// names an owner; when it goes, it waits until the server has dropped that
/// owner, so the next owner or a reader never meets the old one.
class PrimaryOwner {
public:
    explicit PrimaryOwner(const QByteArray& bytes, const char* target = nullptr)
    {
        QStringList args{QStringLiteral("-selection"), QStringLiteral("primary"), QStringLiteral("-quiet")};
        if (target)
            args << QStringLiteral("-t") << QString::fromLatin1(target);
        m_proc.start(QStringLiteral("xclip"), args);
        m_proc.waitForStarted(kWaitCapMs);
        m_proc.write(bytes);
        while (m_proc.bytesToWrite() > 0 && m_proc.waitForBytesWritten(kWaitCapMs)) {
        }
        m_proc.closeWriteChannel();
        m_ready = m_server.waitForPrimaryOwner(true);
    }
    ~PrimaryOwner()
    {
        m_proc.kill();
        m_proc.waitForFinished(kWaitCapMs);
        m_server.waitForPrimaryOwner(false);
    }
    bool ready() const { return m_ready; }

private:
    RawClient m_server;
    QProcess m_proc;
    bool m_ready = false;
};

struct Copy {
    int rc = 12345;
    int code = -1;
    std::string text = "<not called>";
    int calls = 0;
};

Copy copySelection()
{
    Copy c;
    c.rc = copyActiveWindowSelection(
        [](void* user, int code, const char* text) {
            auto* self = static_cast<Copy*>(user);
            self->code = code;
            self->text = text ? text : "<null>";
            ++self->calls;
        },
        &c, nullptr, nullptr, 1);
    return c;
}

/// Makes later copyActiveWindowSelection calls wait up to `ms` for the owner:
/// the library takes its copy limits from the last registration.
void setCopyLimits(int ms)
{
    Recorder rec;
    Registration reg(rec, {{"Limits", KVK_MOD_CONTROL, 0x7B /* F12 */}}, ms, ms);
    ASSERT_TRUE(rec.waitForTrace(kGrabbed)) << rec.allTraces();
    reg.stop();
    ASSERT_EQ(reg.rc(), KVK_OK);
}

class NativeHotKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!toolsPresent())
            GTEST_SKIP() << "Xvfb, xdotool or xclip is not installed";
        m_server = std::make_unique<testsupport::XvfbSession>();
        ASSERT_TRUE(m_server->start()) << m_server->errorText().toStdString();
        qputenv("DISPLAY", m_server->display().toUtf8());
    }
    void TearDown() override
    {
        m_server.reset();
        qunsetenv("DISPLAY");
    }
    std::unique_ptr<testsupport::XvfbSession> m_server;
};

const char* const kAddress = "Anna Berg\nHauptstr. 1\n80331 M\xc3\xbcnchen";

TEST_F(NativeHotKeyTest, PressReportsIdAndSelectedTextAndStopIsQuick)
{
    Recorder rec;
    Registration reg(rec, {{"Mail", KVK_MOD_CONTROL, 0x78 /* F9 */},
                           {"Editor", KVK_MOD_WIN, 0x20 /* Space */},
                           {"Shell", KVK_MOD_CONTROL, 'A'}});
    ASSERT_TRUE(rec.waitForTrace(kGrabbed, 3)) << rec.allTraces();

    struct Row {
        const char* keys;
        const char* before; // a lock toggled around the press, or null
        int id;
        std::string text;
    };
    const Row rows[] = {
        {"ctrl+F9", nullptr, (0x78 << 16) | 2, kAddress},
        {"super+space", nullptr, 2097160, "Win+Space text"},
        {"ctrl+a", nullptr, 4259842, "ctrl a"},
        {"ctrl+F9", "Num_Lock", (0x78 << 16) | 2, "under NumLock"},
        {"ctrl+a", "Caps_Lock", 4259842, "under CapsLock"},
    };
    size_t expected = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        PrimaryOwner owner(QByteArray(row.text.c_str()));
        ASSERT_TRUE(owner.ready());
        if (row.before)
            pressKey(row.before);
        pressKey(row.keys);
        if (row.before)
            pressKey(row.before);
        ASSERT_TRUE(rec.waitForData(++expected)) << rec.allTraces();
        std::lock_guard<std::mutex> lock(rec.mutex);
        EXPECT_EQ(rec.data.back().first, row.id);
        EXPECT_EQ(rec.data.back().second, row.text);
        EXPECT_EQ(getHotKeyID(), row.id);
    }

    // Unregistered combinations reach nobody: the server delivers presses in
    // order, so once the registered press after them has come, theirs would
    // have come before it.
    {
        PrimaryOwner owner("after the others");
        ASSERT_TRUE(owner.ready());
        pressKey("ctrl+F8");
        pressKey("super+F9");
        pressKey("ctrl+F9");
        ASSERT_TRUE(rec.waitForData(expected + 1)) << rec.allTraces();
        EXPECT_EQ(rec.dataCount(), expected + 1);
        EXPECT_EQ(rec.dataAt(expected), std::make_pair((0x78 << 16) | 2, std::string("after the others")));
    }

    EXPECT_LT(reg.stop(), kPrompt);
    EXPECT_EQ(reg.rc(), KVK_OK);
}

TEST_F(NativeHotKeyTest, KeysAreReleasedAfterStopAndCanBeGrabbedAgain)
{
    Recorder first;
    {
        Registration reg(first, {{"Mail", KVK_MOD_CONTROL, 0x78}});
        ASSERT_TRUE(first.waitForTrace(kGrabbed));
        reg.stop();
    }
    // No pause: the server has released the keys by the time stop returns.
    Recorder second;
    Registration reg(second, {{"Mail", KVK_MOD_CONTROL, 0x78}});
    // Grabbed or refused, the key's trace names it.
    ASSERT_TRUE(second.waitForTrace("virtualKey=120")) << second.allTraces();
    ASSERT_EQ(second.allTraces().find("another program"), std::string::npos) << second.allTraces();
    PrimaryOwner owner("again");
    ASSERT_TRUE(owner.ready());
    pressKey("ctrl+F9");
    ASSERT_TRUE(second.waitForData(1)) << second.allTraces();
    EXPECT_EQ(second.dataAt(0).second, "again");
    EXPECT_EQ(first.dataCount(), 0u);
}

TEST_F(NativeHotKeyTest, KeyOwnedByAnotherProgramIsTracedAndTheOthersWork)
{
    RawClient other;
    other.grabAnyKeyWith(XCB_MOD_MASK_CONTROL);
    Recorder rec;
    Registration reg(rec, {{"Mail", KVK_MOD_CONTROL, 0x79 /* F10 */}, {"Editor", KVK_MOD_WIN, 'B'}});
    ASSERT_TRUE(rec.waitForTrace("already grabbed by another program")) << rec.allTraces();
    EXPECT_NE(rec.allTraces().find("application=Mail"), std::string::npos);
    ASSERT_TRUE(rec.waitForTrace("grabbed virtualKey=66"));

    PrimaryOwner owner("still here");
    ASSERT_TRUE(owner.ready());
    pressKey("super+b");
    ASSERT_TRUE(rec.waitForData(1)) << rec.allTraces();
    EXPECT_EQ(rec.dataAt(0), std::make_pair((66 << 16) | 8, std::string("still here")));
}

TEST_F(NativeHotKeyTest, SilentSelectionOwnerGivesEmptyTextWithinTheLimitAndStopStillWakes)
{
    SilentOwner owner;

    Recorder rec;
    {
        Registration reg(rec, {{"Mail", KVK_MOD_CONTROL, 0x78}}, 200, 200);
        ASSERT_TRUE(rec.waitForTrace(kGrabbed)) << rec.allTraces();
        // From the request on, the library waits 200 ms for the answer.
        pressAndAwaitRequest(owner);
        const auto asked = Clock::now();
        ASSERT_TRUE(rec.waitForData(1)) << rec.allTraces();
        EXPECT_LT(Clock::now() - asked, kPrompt);
        EXPECT_EQ(rec.dataAt(0).second, "");
        EXPECT_TRUE(rec.waitForTrace("did not answer within 200 ms", 1, 0)) << rec.allTraces();
    }

    // A long wait for the owner does not hold up stop.
    Recorder slow;
    Registration reg(slow, {{"Mail", KVK_MOD_CONTROL, 0x78}}, 8000, 8000);
    ASSERT_TRUE(slow.waitForTrace(kGrabbed)) << slow.allTraces();
    pressAndAwaitRequest(owner); // inside the owner wait now
    EXPECT_LT(reg.stop(), kPrompt);
    EXPECT_EQ(reg.rc(), KVK_OK);
    EXPECT_EQ(slow.dataCount(), 0u);
}

TEST_F(NativeHotKeyTest, LateAnswerToAnEarlierPressIsNotTakenForTheNextOne)
{
    SilentOwner owner;
    Recorder rec;
    Registration reg(rec, {{"Mail", KVK_MOD_CONTROL, 0x78}}, 2000, 2000);
    ASSERT_TRUE(rec.waitForTrace(kGrabbed)) << rec.allTraces();

    xcb_selection_request_event_t first{};
    pressAndAwaitRequest(owner, &first);
    ASSERT_TRUE(rec.waitForData(1)) << rec.allTraces(); // given up: ""
    xcb_selection_request_event_t second{};
    pressAndAwaitRequest(owner, &second);
    ASSERT_NE(first.time, second.time);
    // The owner wakes up and answers the first press while the library
    // waits for the answer to the second.
    owner.answer(first, "stale");
    ASSERT_TRUE(rec.waitForData(2)) << rec.allTraces();
    EXPECT_EQ(rec.dataAt(1).second, "");
}

TEST_F(NativeHotKeyTest, CopyReadsUtf8LatinOneAndLargeSelections)
{
    // The owners here answer; a long limit keeps a slow machine from cutting
    // the transfers short (the wait ends with the answer).
    setCopyLimits(KVK_MAX_WAIT_MS);
    {
        PrimaryOwner owner(kAddress);
        ASSERT_TRUE(owner.ready());
        Copy c = copySelection();
        EXPECT_EQ(c.rc, KVK_OK);
        EXPECT_EQ(c.code, 0);
        EXPECT_EQ(c.text, kAddress);
    }
    {
        // Only STRING offered: ISO 8859-1 bytes come back as UTF-8.
        PrimaryOwner owner(QByteArray("M\xfcnchen"), "STRING");
        ASSERT_TRUE(owner.ready());
        Copy c = copySelection();
        EXPECT_EQ(c.text, "M\xc3\xbcnchen");
    }
    {
        // Larger than one request: xclip sends it incrementally; the text is
        // cut at the cap without splitting a character.
        QByteArray big;
        while (big.size() < KVK_MAX_SELECTION_BYTES + 300000)
            big += "Stra\xc3\x9f" "e ";
        PrimaryOwner owner(big);
        ASSERT_TRUE(owner.ready());
        Copy c = copySelection();
        EXPECT_EQ(c.code, 0);
        ASSERT_LE(c.text.size(), size_t(KVK_MAX_SELECTION_BYTES));
        EXPECT_GT(c.text.size(), size_t(KVK_MAX_SELECTION_BYTES) - 8);
        EXPECT_EQ(QString::fromUtf8(c.text.c_str()).toUtf8().toStdString(), c.text) << "broken UTF-8 tail";
        EXPECT_EQ(c.text.substr(0, 16), big.left(16).toStdString());
    }
    // No owner at all: called once with the empty text.
    Copy none = copySelection();
    EXPECT_EQ(none.calls, 1);
    EXPECT_EQ(none.code, 1);
    EXPECT_EQ(none.text, "");
}

TEST_F(NativeHotKeyTest, RefusalsAndMissingDisplay)
{
    Recorder rec;
    EXPECT_EQ(stopHotKey(&Recorder::onTrace, &rec), KVK_ERR_NOT_RUNNING);
    EXPECT_EQ(startHotKey(nullptr, nullptr, nullptr, nullptr, -1, nullptr, nullptr, nullptr, 0, 0),
              KVK_ERR_ARGUMENT);
    EXPECT_EQ(startHotKey(nullptr, nullptr, nullptr, nullptr, 1, nullptr, nullptr, nullptr, 0, 0),
              KVK_ERR_ARGUMENT);
    {
        // Unsupported codes are traced and skipped; the rest registers.
        Registration reg(rec, {{"Alt", 16, 0x70}, {"Odd", KVK_MOD_CONTROL, 0x7C /* F13 */},
                               {nullptr, KVK_MOD_CONTROL, 0x70}});
        ASSERT_TRUE(rec.waitForTrace("grabbed virtualKey=112"));
        EXPECT_TRUE(rec.waitForTrace("unsupported hot key", 2, 100)) << rec.allTraces();

        Recorder second;
        int vk = 0x71, mod = KVK_MOD_CONTROL;
        const char* app = "Second";
        EXPECT_EQ(startHotKey(&Recorder::onData, &second, &Recorder::onTrace, &second, 1, &app, &mod, &vk, 0, 0),
                  KVK_ERR_RUNNING);
        EXPECT_TRUE(second.waitForTrace("already running", 1, 100));
    }

    qputenv("DISPLAY", "");
    const auto t0 = Clock::now();
    int vk = 0x70, mod = KVK_MOD_CONTROL;
    const char* app = "Mail";
    EXPECT_EQ(startHotKey(&Recorder::onData, &rec, &Recorder::onTrace, &rec, 1, &app, &mod, &vk, 0, 0),
              KVK_ERR_DISPLAY);
    EXPECT_LT(Clock::now() - t0, kPrompt);
    EXPECT_TRUE(rec.waitForTrace("cannot open the X display", 1, 100));
    Copy c = copySelection();
    EXPECT_EQ(c.rc, KVK_ERR_DISPLAY);
    EXPECT_EQ(c.calls, 0);
    // Nothing is left registered after a failed start.
    EXPECT_EQ(stopHotKey(nullptr, nullptr), KVK_ERR_NOT_RUNNING);
}

} // namespace
