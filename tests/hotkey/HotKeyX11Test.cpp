// The hot keys in process with the real native library on a private X
// server: a key press through XTEST delivers the PRIMARY selection, and the
// hot keys stop and start again as the hot-key page does it.

#include "HotKeyTestLog.h"

#include "hotkey/HotKeyApplicationStore.h"
#include "hotkey/HotKeyManager.h"
#include "hotkey/HotKeyReceiver.h"

#include "TestSupport.h"
#include "XvfbSession.h"
#include "util/PreferenceStore.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

// Collects the captured texts for the test thread. The mutex guards the list because the callback
// may run on another thread.
struct WaitingReceiver : HotKeyReceiver {
    std::mutex mutex;
    std::condition_variable arrived;
    QList<QPair<QString, QString>> texts;

    void onCapturedText(const QString& application, const QString& text) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        texts.append({application, text});
        arrived.notify_all();
    }
    // Waits until count texts have arrived since the start, not count new ones, so the second
    // press needs waitFor(2). Texts that came before the call count too; after 20 s without enough
    // of them it returns false.
    bool waitFor(int count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return arrived.wait_for(lock, std::chrono::seconds(20), [&] { return texts.size() >= count; });
    }
};

TEST(HotKeyX11Test, PressDeliversThePrimarySelectionAndRestartDoesNotStall)
{
    for (const char* tool : {"xdotool", "xclip"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    if (!testsupport::XvfbSession::available())
        GTEST_SKIP() << "Xvfb is not installed";
    testsupport::XvfbSession x;
    ASSERT_TRUE(x.start()) << x.errorText().toStdString();
    // A null value means the variable was not set, which the end of the test tells apart from an
    // empty one.
    const QByteArray oldDisplay = qgetenv("DISPLAY");
    // Set before init, because the native library finds its X server through DISPLAY.
    qputenv("DISPLAY", x.display().toUtf8());

    testsupport::ScopedWorkDir work;
    // Declared after work, so it is destroyed first and the log leaves the file before the work
    // folder object goes.
    HotKeyTestLog log(work.filePath(QStringLiteral("hotkey.log")));
    PreferenceStore store;
    HotKeyApplicationStore::save(store, {HotKeyApplication(QStringLiteral("Mail"), QStringLiteral("STRG"),
                                                           QStringLiteral("F9"), true)});
    WaitingReceiver receiver;
    HotKeyManager::init(&receiver, &store);
    ASSERT_TRUE(HotKeyManager::isRunning()) << log.text().toStdString();

    // Line breaks and the umlaut make the comparison below cover more than plain ASCII.
    const QString address = QString::fromUtf8("Anna Berg\nHauptstr. 1\n80331 München");
    // PRIMARY needs its owner before the key press, since the press is what triggers the reading.
    ASSERT_TRUE(x.offerSelection(QStringLiteral("primary"), address.toUtf8()));
    x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+F9")});
    ASSERT_TRUE(receiver.waitFor(1)) << log.text().toStdString();
    EXPECT_EQ(receiver.texts[0].first, QStringLiteral("Mail"));
    EXPECT_EQ(receiver.texts[0].second, address);

    const auto t0 = Clock::now();
    HotKeyManager::restart(&store);
    // A stall would wait out the stop limit (5 s).
    EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(3000));
    EXPECT_TRUE(HotKeyManager::isRunning());
    // The whole log is counted, so this must stay ahead of the final stopHotKey(), which is a stop
    // of its own.
    EXPECT_EQ(log.count(QStringLiteral("stopHotKey() stop sended to HotKey")), 1) << log.text().toStdString();
    EXPECT_EQ(log.count(QStringLiteral("cannot start")), 0) << log.text().toStdString();
    EXPECT_EQ(log.count(QStringLiteral("still alive")), 0) << log.text().toStdString();

    // No receiver was passed to restart() and the selection was not offered again, yet the same
    // receiver must get the same address.
    x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+F9")});
    ASSERT_TRUE(receiver.waitFor(2)) << log.text().toStdString();
    EXPECT_EQ(receiver.texts[1].second, address);

    // Stops before receiver and store, both handed over as pointers, go out of scope.
    HotKeyManager::stopHotKey();
    EXPECT_FALSE(HotKeyManager::isRunning());
    if (oldDisplay.isNull())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", oldDisplay);
}

} // namespace
