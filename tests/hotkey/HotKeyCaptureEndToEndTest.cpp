// The whole road of a capture on a private X server with a tray host: the
// program starts minimised to the tray with STRG+F9 registered; a key press
// sent through XTEST brings the main window up with the PRIMARY selection
// parsed into the form; a tray click with hot-key capture copies the
// selection (also one this program owns itself); an empty selection opens
// the clipboard-empty box and parses nothing; the clipboard counts as
// plain text only.

#include "FormFieldText.h"
#include "HotKeyProgramSettings.h"
#include "HotKeyTestLog.h"

#include "addressparser/AddressParser.h"
#include "addressparser/HotKeyShellHooks.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/Plugin.h"
#include "addressparser/QueuedHotKeyReceiver.h"
#include "addressparser/input/DataInput.h"
#include "addressparser/parser/ParserWarmUp.h"
#include "hotkey/HotKeyManager.h"
#include "hotkey/HotKeyPreferenceKeys.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"

#include "TestSupport.h"
#include "WaitUntil.h"
#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

// The program's own steps (a parse, a window shown) get a generous time.
constexpr int kProgramStepMs = 15000;

TEST(HotKeyCaptureEndToEndTest, HotKeyAndTrayCaptureFillTheForm)
{
    const QString missing = testsupport::XvfbSession::missingForTrayTest({QStringLiteral("xdotool"), QStringLiteral("xclip")});
    if (!missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    testsupport::XvfbSession x;
    ASSERT_TRUE(x.startWithTrayHost()) << x.errorText().toStdString();

    testsupport::ScopedWorkDir work;
    HotKeyTestLog log(work.filePath(QStringLiteral("karvex.log")));
    QApplication display(testsupport::appArguments().argc, testsupport::appArguments().argv);

    ASSERT_TRUE(storeMinimisedStartWithHotKey(
        HotKeyApplication(QStringLiteral("Mail"), QStringLiteral("STRG"), QStringLiteral("F9"), true)));

    HotKeyShellHooks::install();
    ScopedDialogAnswers answers;
    Plugin plugin;
    bool hadShellBefore = true;
    bool shownByHotKey = false;
    QString hotKeyLastName, hotKeyCity, hotKeyInput;
    QString trayFirstName, ownFirstName;
    QString afterEmptyFirstName;
    int emptyBoxes = -1;
    int htmlBoxes = -1;
    bool pressReturnedWhileBusy = false;
    QString queuedFirstName;
    QString clipboardInput;
    qint64 restartMs = -1;
    qint64 hotKeyToFormMs = -1;

    QTimer::singleShot(0, [&] {
        MainWindow* window = plugin.getMainWindow();
        EXPECT_TRUE(testsupport::waitUntil([&] { return HotKeyManager::isRunning(); }, 5000)) << log.text().toStdString();
        hadShellBefore = window->getShell() != nullptr;

        // The hot key: STRG+F9 in whatever window is active, the first of
        // the day: after the warm-up the program starts once it shows its
        // tray icon (its view hooks are not installed here) and after the
        // window it makes ahead, timed from the key press to the filled form.
        ParserWarmUp::start(window->getPreferenceStore());
        EXPECT_TRUE(ParserWarmUp::waitUntilDone(kProgramStepMs));
        EXPECT_TRUE(testsupport::waitUntil([&] { return window->isShellPrepared(); }, kProgramStepMs));
        EXPECT_EQ(window->getShell(), nullptr) << "a shell made ahead stays out of sight until a show";
        EXPECT_TRUE(x.offerSelection(QStringLiteral("primary"), QByteArray("Anna Berg\nHauptstr. 1\n80331 M\xc3\xbcnchen")));
        QElapsedTimer pressed;
        pressed.start();
        x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+F9")});
        testsupport::waitUntil([&] { return !fieldText(window, "City").isEmpty(); }, kProgramStepMs);
        hotKeyToFormMs = pressed.elapsed();
        shownByHotKey = window->getShell() && window->getShell()->isVisible();
        hotKeyLastName = fieldText(window, "Last_Name");
        hotKeyCity = fieldText(window, "City");
        hotKeyInput = window->getView() ? window->getView()->getDataInput()->getText() : QString();

        // The hot-key page's restart: no stall, keys still work.
        QElapsedTimer timer;
        timer.start();
        HotKeyManager::restart(window->getPreferenceStore());
        restartMs = timer.elapsed();

        // A tray click with hot-key capture on copies the selection.
        window->getPreferenceStore()->setValue(HotKeyPreferenceKeys::kCaptureEnabled, true);
        EXPECT_TRUE(x.offerSelection(QStringLiteral("primary"), QByteArray("Karl Meier\nBahnhofstr. 5\n10115 Berlin")));
        window->trayIconClicked();
        testsupport::waitUntil([&] { return fieldText(window, "First_Name") == QStringLiteral("Karl"); }, kProgramStepMs);
        trayFirstName = fieldText(window, "First_Name");

        // Text selected in this program itself is read without the library.
        QGuiApplication::clipboard()->setText(QStringLiteral("Eva Klein\nRingstr. 7\n50667 K\u00f6ln"),
                                              QClipboard::Selection);
        testsupport::waitUntil([] { return QGuiApplication::clipboard()->ownsSelection(); }, 3000);
        window->trayIconClicked();
        testsupport::waitUntil([&] { return fieldText(window, "First_Name") == QStringLiteral("Eva"); }, kProgramStepMs);
        ownFirstName = fieldText(window, "First_Name");

        // Nothing selected anywhere: the box, and no parse.
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        testsupport::waitUntil([] { return !QGuiApplication::clipboard()->ownsSelection(); }, 3000);
        const int before = answers.count();
        window->trayIconClicked();
        testsupport::waitUntil([&] { return answers.count() > before; }, 5000);
        emptyBoxes = answers.count() - before;
        testsupport::waitUntil([] { return false; }, 300); // a parse, if one were started, would land now
        afterEmptyFirstName = fieldText(window, "First_Name");

        // Only text/plain counts: a clipboard offering nothing but HTML is empty to us.
        EXPECT_TRUE(x.offerSelection(QStringLiteral("clipboard"), QByteArray("<b>Otto Wolf</b><br>Lindenweg 3"),
                                     QStringLiteral("text/html")));
        // The toolkit learns of a new clipboard owner through an event.
        auto offers = [](auto&& test) {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
            return data && test(*data);
        };
        EXPECT_TRUE(testsupport::waitUntil([&] { return offers([](const QMimeData& d) { return d.hasHtml(); }); }, 3000));
        const int beforeHtml = answers.count();
        window->trayShowSelected();
        testsupport::waitUntil([&] { return answers.count() > beforeHtml; }, 5000);
        htmlBoxes = answers.count() - beforeHtml;
        EXPECT_TRUE(x.offerSelection(QStringLiteral("clipboard"), QByteArray("\n  Otto Wolf\nLindenweg 3\n04109 Leipzig \t\n")));
        EXPECT_TRUE(testsupport::waitUntil([&] { return offers([](const QMimeData& d) { return d.hasText(); }); }, 3000));
        window->trayShowSelected();
        testsupport::waitUntil([&] { return fieldText(window, "First_Name") == QStringLiteral("Otto"); }, kProgramStepMs);
        clipboardInput = window->getView() ? window->getView()->getDataInput()->getText() : QString();

        // A press reaches the window through the event loop: the library's
        // thread returns at once even while the GUI thread is busy (here:
        // waiting for that very thread, as a stop of the hot keys does).
        QueuedHotKeyReceiver receiver(window);
        std::atomic<bool> handedOver{false};
        std::thread press([&] {
            receiver.onCapturedText(QStringLiteral("Mail"), QStringLiteral("Ute Lang\nAm Markt 2\n01067 Dresden"));
            handedOver = true;
        });
        // No events are dispatched here: a hand-off that needed the loop
        // would never come, however long the wait.
        for (int i = 0; i < 1000 && !handedOver; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        pressReturnedWhileBusy = handedOver.load();
        testsupport::waitUntil([&] { return handedOver.load(); }, 10000); // a blocked hand-off needs the loop
        press.join();
        testsupport::waitUntil([&] { return fieldText(window, "First_Name") == QStringLiteral("Ute"); }, kProgramStepMs);
        queuedFirstName = fieldText(window, "First_Name");

        window->exit();
    });
    EXPECT_EQ(plugin.run(), 0);
    HotKeyManager::stopHotKey();
    // A figure to read, not to judge: the machine may be busy.
    ::testing::Test::RecordProperty("first_hot_key_to_form_ms", int(hotKeyToFormMs));
    std::printf("first hot key -> filled form: %lld ms\n", static_cast<long long>(hotKeyToFormMs));

    EXPECT_FALSE(hadShellBefore);
    EXPECT_TRUE(shownByHotKey);
    EXPECT_EQ(hotKeyInput, QString::fromUtf8("Anna Berg\nHauptstr. 1\n80331 München"));
    EXPECT_EQ(hotKeyLastName, QStringLiteral("Berg"));
    EXPECT_EQ(hotKeyCity, QString::fromUtf8("München"));
    EXPECT_GE(restartMs, 0);
    EXPECT_LT(restartMs, 3000); // a stall would wait out the stop limit (5 s)
    EXPECT_EQ(trayFirstName, QStringLiteral("Karl"));
    EXPECT_EQ(ownFirstName, QStringLiteral("Eva"));
    EXPECT_EQ(emptyBoxes, 1);
    EXPECT_EQ(afterEmptyFirstName, QStringLiteral("Eva"));
    EXPECT_EQ(htmlBoxes, 1);
    EXPECT_EQ(clipboardInput, QStringLiteral("Otto Wolf\nLindenweg 3\n04109 Leipzig"));
    EXPECT_TRUE(pressReturnedWhileBusy);
    EXPECT_EQ(queuedFirstName, QStringLiteral("Ute"));
    const QString text = log.text();
    EXPECT_TRUE(text.contains(QStringLiteral("stopHotKey() stop sended to HotKey"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("cannot start"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("still alive"))) << text.toStdString();
}

} // namespace
