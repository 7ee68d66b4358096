// The hot-key page in the running program on a private X server with a tray
// host: OK on the page moves the running hot key from STRG+F8 to STRG+F9
// without a stall, and STRG+F9 then brings the main window up with the
// PRIMARY selection parsed.

#include "addressparser/AddressParser.h"
#include "addressparser/AppConstants.h"
#include "addressparser/HotKeyShellHooks.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/Plugin.h"
#include "addressparser/input/DataInput.h"
#include "addressparser/preferences/HotkeyPreferencePage.h"
#include "hotkey/HotKeyApplicationStore.h"
#include "hotkey/HotKeyManager.h"
#include "hotkey/HotKeyPreferenceKeys.h"
#include "util/AppLogger.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"
#include "viewutils/DialogAnswerSeam.h"

#include "TestSupport.h"
#include "WaitUntil.h"
#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

QString fieldText(MainWindow* window, const char* key)
{
    if (!window || !window->getView())
        return QString();
    QLineEdit* edit = window->getView()->field(QStringLiteral("AddressVO_") + QLatin1String(key));
    return edit ? edit->text() : QString();
}

QString readLog(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(HotkeyPageEndToEndTest, OkOnThePageRestartsTheHotKeyWithTheNewKey)
{
    for (const char* tool : {"xdotool", "xclip"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    if (!testsupport::XvfbSession::available() || !testsupport::XvfbSession::trayHostAvailable())
        GTEST_SKIP() << "Xvfb or the tray host is not installed";
    testsupport::XvfbSession x;
    ASSERT_TRUE(x.start()) << x.errorText().toStdString();
    ASSERT_TRUE(x.startTrayHost()) << x.errorText().toStdString();
    qputenv("DISPLAY", x.display().toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");

    testsupport::ScopedWorkDir work;
    const QString logPath = work.filePath(QStringLiteral("karvex.log"));
    AppLogger::setConsoleEnabled(false);
    AppLogger::setLogFilePath(logPath);
    static int argc = 1;
    static char name[] = "karvex";
    static char* argv[] = {name, nullptr};
    QApplication display(argc, argv);

    PreferenceStoreFile::load(false, AppConstants::EDITION_ID);
    {
        PreferenceStore* store = PreferenceStoreFile::getPreferenceStore();
        store->setValue(QStringLiteral("export.minimize_application_after_start"), QStringLiteral("true"));
        HotKeyApplicationStore::save(*store, {HotKeyApplication(QStringLiteral("_dummy_"), QStringLiteral("STRG"),
                                                                QStringLiteral("F8"), true)});
        ASSERT_TRUE(PreferenceStoreFile::save());
    }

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

    const QString log = readLog(logPath);
    AppLogger::setLogFilePath(QString());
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
