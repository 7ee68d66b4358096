// The small hot-key widget helpers and the modifier display texts.

#include "hotkey/HotKeyApplicationDataLoader.h"
#include "hotkey/HotKeyApplicationStore.h"
#include "hotkey/HotKeyCaptureToggleUpdater.h"
#include "hotkey/HotKeyKeyListener.h"
#include "hotkey/HotKeyManager.h"
#include "hotkey/HotKeyMessages.h"
#include "hotkey/HotKeyPreferenceKeys.h"

#include "util/PreferenceStore.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// Creates the QApplication on the first call and returns the same one afterwards, so the widget
// tests run in any order or alone. It is never deleted.
QApplication& app()
{
    // QApplication keeps using argc and argv for its whole life, so they must be static; locals
    // would be gone once this function returns.
    static int argc = 1;
    static char name[] = "hotkey_ui_test";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

std::unique_ptr<QComboBox> keyCombo(bool editable)
{
    // Must come first: Qt aborts when a widget is built without a QApplication.
    app();
    auto combo = std::make_unique<QComboBox>();
    combo->setEditable(editable);
    combo->addItems(HotKeyManager::getKeyNames());
    // Attached last, so the listener gets a combo that is already filled and, if editable, already
    // has its line edit.
    new HotKeyKeyListener(combo.get());
    return combo;
}

TEST(HotKeyKeyListenerTest, SpaceAndFunctionKeysSelectTheirItem)
{
    auto combo = keyCombo(false);
    // Starts away from F5, so the check below proves a change of selection.
    combo->setCurrentText(QStringLiteral("A"));
    QTest::keyClick(combo.get(), Qt::Key_F5);
    EXPECT_EQ(combo->currentText(), QStringLiteral("F5"));
    QTest::keyClick(combo.get(), Qt::Key_Space);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Space"));
    QTest::keyClick(combo.get(), Qt::Key_F12);
    EXPECT_EQ(combo->currentText(), QStringLiteral("F12"));
    // Letters are the combo's own keyboard search.
    QTest::keyClick(combo.get(), Qt::Key_Q);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Q"));

    // A plain combo without the item keeps its selection.
    combo->removeItem(combo->findText(QStringLiteral("F7")));
    QTest::keyClick(combo.get(), Qt::Key_F7);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Q"));
}

TEST(HotKeyKeyListenerTest, EditableComboShowsTheItemOrClears)
{
    auto combo = keyCombo(true);
    // The line edit takes the typing in an editable combo, so the keys are sent there and not to
    // the combo.
    QTest::keyClick(combo->lineEdit(), Qt::Key_F3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("F3"));
    EXPECT_EQ(combo->lineEdit()->selectedText(), QStringLiteral("F3"));
    combo->removeItem(combo->findText(QStringLiteral("Space")));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Space);
    // Unlike the plain combo, which kept Q, this one drops its selection. The text is checked as
    // well, because an editable combo can show text that belongs to no item.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->currentText(), QStringLiteral(""));
}

TEST(HotKeyKeyListenerTest, QtKeysToLibraryCodes)
{
    struct Case {
        int qtKey;
        int code; // -1: none
    };
    // F1 to F12 map to 112 to 123 (112 + 11), and F13 just past them gives no code. Digits, A to Z
    // and Space have the same number on both sides; the other keys with a code need a real
    // translation.
    for (const Case& c : {Case{Qt::Key_F1, 112}, Case{Qt::Key_F12, 123}, Case{Qt::Key_Space, 32},
                          Case{Qt::Key_Escape, 27}, Case{Qt::Key_Tab, 9}, Case{Qt::Key_Return, 13},
                          Case{Qt::Key_0, 48}, Case{Qt::Key_9, 57}, Case{Qt::Key_A, 65}, Case{Qt::Key_Z, 90},
                          Case{Qt::Key_F13, -1}, Case{Qt::Key_Alt, -1}, Case{Qt::Key_Udiaeresis, -1}}) {
        const auto code = HotKeyKeyListener::virtualKeyOf(c.qtKey);
        EXPECT_EQ(code.value_or(-1), c.code) << c.qtKey;
        if (code) { // every code the listener yields is one the key table names
            EXPECT_FALSE(HotKeyManager::getKeyName(*code).isNull()) << c.qtKey;
        }
    }
}

TEST(HotKeyMessagesTest, ModifierTextsPerLanguage)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(HotKeyMessages::getString(QStringLiteral("STRG"), german), QStringLiteral("Strg"));
    EXPECT_EQ(HotKeyMessages::getString(QStringLiteral("STRG"), english), QStringLiteral("Ctrl"));
    EXPECT_EQ(HotKeyMessages::getString(QStringLiteral("WIN"), german), QStringLiteral("Win"));
    // The expected text here is the key itself between exclamation marks, not an empty string.
    EXPECT_EQ(HotKeyMessages::getString(QStringLiteral("ALT"), german), QStringLiteral("!ALT!"));
}

TEST(HotKeyToggleTest, TogglesFollowTheStore)
{
    app();
    PreferenceStore store;
    auto toggle = std::make_unique<QAction>();
    toggle->setCheckable(true);
    QPointer<QAction> held(toggle.get());
    // The QPointer turns null when the action is deleted, so source then returns null instead of a
    // dangling pointer.
    auto source = [&held]() -> QAction* { return held.data(); };

    store.setValue(HotKeyPreferenceKeys::kCaptureEnabled, true);
    HotKeyCaptureToggleUpdater(source, &store).run();
    EXPECT_TRUE(toggle->isChecked());
    store.setValue(HotKeyPreferenceKeys::kCaptureEnabled, false);
    HotKeyCaptureToggleUpdater(source, &store).run();
    EXPECT_FALSE(toggle->isChecked());

    HotKeyApplicationStore::save(store, {HotKeyApplication(QStringLiteral("a"), QStringLiteral("STRG"),
                                                           QStringLiteral("F1"), false),
                                         HotKeyApplication(QStringLiteral("b"), QStringLiteral("STRG"),
                                                           QStringLiteral("F2"), true)});
    // The toggle is off from the step before, so the loader itself must switch it on; one entry
    // saved with true beside one with false is enough.
    HotKeyApplicationDataLoader(source, &store).run();
    EXPECT_TRUE(toggle->isChecked());

    // Gone or never set: nothing happens.
    toggle.reset();
    // The first two runs get a null action from source, the last has no source at all. Nothing is
    // compared: the test passes by getting through them.
    HotKeyCaptureToggleUpdater(source, &store).run();
    HotKeyApplicationDataLoader(source, &store).run();
    HotKeyCaptureToggleUpdater(nullptr, &store).run();
}

} // namespace
