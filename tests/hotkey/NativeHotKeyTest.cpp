// The native hot-key library against a real X server (Xvfb): grabs, key
// presses sent through XTEST (xdotool), PRIMARY owned by xclip or by the test.

#include "kvk370.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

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

/// One Xvfb per test suite; -displayfd picks a free display, so parallel
/// test processes do not collide.
class XServer {
public:
    bool start()
    {
        m_proc.setProgram(QStringLiteral("Xvfb"));
        m_proc.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("640x480x24")});
        m_proc.setProcessChannelMode(QProcess::SeparateChannels);
        m_proc.start();
        if (!m_proc.waitForStarted(5000))
            return false;
        QByteArray number;
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (!number.contains('\n') && Clock::now() < deadline) {
            m_proc.waitForReadyRead(200);
            number += m_proc.readAllStandardOutput();
        }
        number = number.trimmed();
        if (number.isEmpty())
            return false;
        m_display = ":" + number;
        qputenv("DISPLAY", m_display);
        return true;
    }
    ~XServer()
    {
        m_proc.kill();
        m_proc.waitForFinished(3000);
    }
    QByteArray display() const { return m_display; }

private:
    QProcess m_proc;
    QByteArray m_display;
};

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
    bool waitForData(size_t count, int ms = 5000)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return data.size() >= count; });
    }
    bool waitForTrace(const std::string& part, size_t count = 1, int ms = 5000)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(ms), [&] {
            size_t n = 0;
            for (const auto& t : traces)
                n += t.find(part) != std::string::npos;
            return n >= count;
        });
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
            m_ended.wait_for(lock, std::chrono::seconds(5), [&] { return m_done; });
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
    if (!p.waitForFinished(5000)) {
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

/// xclip in the foreground as the owner of PRIMARY, killed when it goes.
class PrimaryOwner {
public:
    explicit PrimaryOwner(const QByteArray& bytes, const char* target = nullptr)
    {
        QStringList args{QStringLiteral("-selection"), QStringLiteral("primary"), QStringLiteral("-quiet")};
        if (target)
            args << QStringLiteral("-t") << QString::fromLatin1(target);
        m_proc.start(QStringLiteral("xclip"), args);
        m_proc.waitForStarted(5000);
        m_proc.write(bytes);
        while (m_proc.bytesToWrite() > 0 && m_proc.waitForBytesWritten(5000)) {
        }
        m_proc.closeWriteChannel();
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        const QStringList probe{QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("primary"),
                                QStringLiteral("-t"), QStringLiteral("TARGETS")};
        while (run(QStringLiteral("xclip"), probe) != 0 && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ~PrimaryOwner()
    {
        m_proc.kill();
        m_proc.waitForFinished(3000);
    }

private:
    QProcess m_proc;
};

/// A direct X connection of the test, for owning keys or a selection without
/// ever answering.
class RawClient {
public:
    RawClient()
    {
        m_c = xcb_connect(nullptr, nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~RawClient() { xcb_disconnect(m_c); }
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

private:
    void sync() { free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }
    xcb_connection_t* m_c;
    xcb_window_t m_root;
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

class NativeHotKeyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!toolsPresent())
            return;
        s_server = std::make_unique<XServer>();
        if (!s_server->start())
            s_server.reset();
    }
    static void TearDownTestSuite() { s_server.reset(); }
    void SetUp() override
    {
        if (!toolsPresent())
            GTEST_SKIP() << "Xvfb, xdotool or xclip is not installed";
        ASSERT_TRUE(s_server) << "Xvfb did not start";
        qputenv("DISPLAY", s_server->display());
    }
    static std::unique_ptr<XServer> s_server;
};
std::unique_ptr<XServer> NativeHotKeyTest::s_server;

const char* const kAddress = "Anna Berg\nHauptstr. 1\n80331 M\xc3\xbcnchen";

TEST_F(NativeHotKeyTest, PressReportsIdAndSelectedTextAndStopIsQuick)
{
    Recorder rec;
    Registration reg(rec, {{"Mail", KVK_MOD_CONTROL, 0x78 /* F9 */},
                           {"Editor", KVK_MOD_WIN, 0x20 /* Space */},
                           {"Shell", KVK_MOD_CONTROL, 'A'}});
    ASSERT_TRUE(rec.waitForTrace("grabbed", 3)) << rec.allTraces();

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

    // Unregistered combinations reach nobody.
    pressKey("ctrl+F8");
    pressKey("super+F9");
    EXPECT_FALSE(rec.waitForData(expected + 1, 300));

    EXPECT_LT(reg.stop().count(), 1000);
    EXPECT_EQ(reg.rc(), KVK_OK);
}

TEST_F(NativeHotKeyTest, KeysAreReleasedAfterStopAndCanBeGrabbedAgain)
{
    Recorder first;
    {
        Registration reg(first, {{"Mail", KVK_MOD_CONTROL, 0x78}});
        ASSERT_TRUE(first.waitForTrace("grabbed"));
        reg.stop();
    }
    Recorder second;
    Registration reg(second, {{"Mail", KVK_MOD_CONTROL, 0x78}});
    ASSERT_TRUE(second.waitForTrace("grabbed")) << second.allTraces();
    EXPECT_EQ(second.allTraces().find("another program"), std::string::npos);
    PrimaryOwner owner("again");
    pressKey("ctrl+F9");
    ASSERT_TRUE(second.waitForData(1));
    EXPECT_EQ(second.data[0].second, "again");
    EXPECT_TRUE(first.data.empty());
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
    pressKey("super+b");
    ASSERT_TRUE(rec.waitForData(1)) << rec.allTraces();
    EXPECT_EQ(rec.data[0], std::make_pair((66 << 16) | 8, std::string("still here")));
}

TEST_F(NativeHotKeyTest, SilentSelectionOwnerGivesEmptyTextWithinTheLimitAndStopStillWakes)
{
    RawClient owner;
    owner.ownPrimarySilently();

    Recorder rec;
    {
        Registration reg(rec, {{"Mail", KVK_MOD_CONTROL, 0x78}}, 200, 200);
        ASSERT_TRUE(rec.waitForTrace("grabbed"));
        const auto t0 = Clock::now();
        pressKey("ctrl+F9");
        ASSERT_TRUE(rec.waitForData(1, 3000)) << rec.allTraces();
        EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(1500));
        EXPECT_EQ(rec.data[0].second, "");
    }

    // A long wait for the owner does not hold up stop.
    Recorder slow;
    Registration reg(slow, {{"Mail", KVK_MOD_CONTROL, 0x78}}, 8000, 8000);
    ASSERT_TRUE(slow.waitForTrace("grabbed"));
    pressKey("ctrl+F9");
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // inside the owner wait by now
    EXPECT_LT(reg.stop().count(), 1000);
    EXPECT_TRUE(slow.data.empty());
}

TEST_F(NativeHotKeyTest, CopyReadsUtf8LatinOneAndLargeSelections)
{
    {
        PrimaryOwner owner(kAddress);
        Copy c = copySelection();
        EXPECT_EQ(c.rc, KVK_OK);
        EXPECT_EQ(c.code, 0);
        EXPECT_EQ(c.text, kAddress);
    }
    {
        // Only STRING offered: ISO 8859-1 bytes come back as UTF-8.
        PrimaryOwner owner(QByteArray("M\xfcnchen"), "STRING");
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

    qputenv("DISPLAY", ":65000");
    const auto t0 = Clock::now();
    int vk = 0x70, mod = KVK_MOD_CONTROL;
    const char* app = "Mail";
    EXPECT_EQ(startHotKey(&Recorder::onData, &rec, &Recorder::onTrace, &rec, 1, &app, &mod, &vk, 0, 0),
              KVK_ERR_DISPLAY);
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(2));
    EXPECT_TRUE(rec.waitForTrace("cannot open the X display", 1, 100));
    Copy c = copySelection();
    EXPECT_EQ(c.rc, KVK_ERR_DISPLAY);
    EXPECT_EQ(c.calls, 0);
    // Nothing is left registered after a failed start.
    EXPECT_EQ(stopHotKey(nullptr, nullptr), KVK_ERR_NOT_RUNNING);
}

} // namespace
