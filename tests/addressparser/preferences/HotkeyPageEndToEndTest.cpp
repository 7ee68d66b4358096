// The hot-key page in the running program on a private X server with a tray
// host: OK on the page moves the running hot key from STRG+F8 to STRG+F9
// without a stall, and STRG+F9 then brings the main window up with the
// PRIMARY selection parsed.

#include "FormFieldText.h"
#include "HotKeyProgramSettings.h"
#include "HotKeyTestLog.h"

#include "addressparser/AddressParser.h"
#include "addressparser/HotKeyShellHooks.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/Plugin.h"
#include "addressparser/input/DataInput.h"
#include "addressparser/preferences/HotkeyPreferencePage.h"
#include "hotkey/HotKeyManager.h"
#include "hotkey/HotKeyPreferenceKeys.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"

#include "TestSupport.h"
#include "WaitUntil.h"
#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

TEST(HotkeyPageEndToEndTest, OkOnThePageRestartsTheHotKeyWithTheNewKey)
{
    const QString missing = testsupport::XvfbSession::missingForTrayTest({QStringLiteral("xdotool"), QStringLiteral("xclip")});
    if (!missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    testsupport::XvfbSession x;
    ASSERT_TRUE(x.startWithTrayHost()) << x.errorText().toStdString();

    testsupport::ScopedWorkDir work;
    HotKeyTestLog testLog(work.filePath(QStringLiteral("karvex.log")));
    QApplication display(testsupport::appArguments().argc, testsupport::appArguments().argv);

    ASSERT_TRUE(storeMinimisedStartWithHotKey(
        HotKeyApplication(QStringLiteral("_dummy_"), QStringLiteral("STRG"), QStringLiteral("F8"), true)));

    HotKeyShellHooks::install();
    ScopedDialogAnswers answers;
    Plugin plugin;
    HotkeyPreferencePage::setHotKeyStateRefresh([&plugin]() { plugin.refreshHotKeyState(); });
    bool runningBefore = false;
    bool runningAfter = false;
    qint64 okMs = -1;
    bool shown = false;
    QString lastName, city, input;

    QTimer::singleShot(0, [&] {
        MainWindow* window = plugin.getMainWindow();
        runningBefore = testsupport::waitUntil([] { return HotKeyManager::isRunning(); }, 5000);

        QWidget host;
        HotkeyPreferencePage page;
        page.setPreferenceStore(window->getPreferenceStore());
        page.createControl(&host);
        host.show();
        EXPECT_TRUE(page.enableBox()->isChecked());
        EXPECT_EQ(page.keyCombo()->currentText(), QStringLiteral("F8"));
        QTest::keyClick(page.modifierCombo(), Qt::Key_Control);
        QTest::keyClick(page.keyCombo(), Qt::Key_F9);
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(page.performOk());
        okMs = timer.elapsed();
        runningAfter = HotKeyManager::isRunning();

        EXPECT_TRUE(x.offerSelection(QStringLiteral("primary"), QByteArray("Anna Berg\nHauptstr. 1\n80331 M\xc3\xbcnchen")));
        x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+F9")});
        testsupport::waitUntil([&] { return !fieldText(window, "City").isEmpty(); }, 15000);
        shown = window->getShell() && window->getShell()->isVisible();
        lastName = fieldText(window, "Last_Name");
        city = fieldText(window, "City");
        input = window->getView() ? window->getView()->getDataInput()->getText() : QString();
        window->exit();
    });
    EXPECT_EQ(plugin.run(), 0);
    HotKeyManager::stopHotKey();
    HotkeyPreferencePage::setHotKeyStateRefresh(nullptr);

    const QString log = testLog.text();
    EXPECT_TRUE(runningBefore);
    EXPECT_TRUE(runningAfter);
    EXPECT_GE(okMs, 0);
    EXPECT_LT(okMs, 3000); // a stall would wait out the stop limit (5 s)
    EXPECT_TRUE(shown);
    EXPECT_EQ(input, QString::fromUtf8("Anna Berg\nHauptstr. 1\n80331 München"));
    EXPECT_EQ(lastName, QStringLiteral("Berg"));
    EXPECT_EQ(city, QString::fromUtf8("München"));
    EXPECT_TRUE(log.contains(QStringLiteral("stopHotKey() stop sended to HotKey"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("cannot start"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("still alive"))) << log.toStdString();
}

} // namespace
