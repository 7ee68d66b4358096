// The hot-key combos' items and key listeners.

#include "hotkey/HotKeyComboSupport.h"
#include "util/KvException.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// Sends a lone key release straight to the widget, with no press before it, so a listener's
// reaction to releases is seen on its own.
void release(QWidget* widget, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST(HotKeyComboSupportTest, NamesInTableOrderAsFreshLists)
{
    EXPECT_EQ(HotKeyComboSupport::getModifierNames(), (QStringList{"STRG", "WIN"}));
    QStringList keys = HotKeyComboSupport::getKeyNames();
    ASSERT_EQ(keys.size(), 52);
    EXPECT_EQ(keys.mid(0, 2), (QStringList{"F1", "F2"}));
    // Index 11 is F12, since F1 sits at 0. Twelve function keys, four named keys, ten digits and
    // 26 letters make the 52 items.
    EXPECT_EQ(keys.mid(11, 6), (QStringList{"F12", "Space", "Escape", "Tab", "Return", "0"}));
    EXPECT_EQ(keys.last(), QStringLiteral("Z"));
    // Emptying the returned list must not reach the table behind it: the next call still gives 52
    // names.
    keys.clear();
    EXPECT_EQ(HotKeyComboSupport::getKeyNames().size(), 52);
}

TEST(HotKeyComboSupportTest, OnlyComboBoxesTakeTheListeners)
{
    QLineEdit edit;
    // Both attach functions are tried with a line edit and with a null pointer, and all four calls
    // must fail with the same message.
    for (auto attach : {&HotKeyComboSupport::attachKeyListener, &HotKeyComboSupport::attachModifierListener}) {
        for (QWidget* control : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(nullptr)}) {
            try {
                attach(control);
                ADD_FAILURE() << "a non-combo was accepted";
            } catch (const IllegalArgumentException& failure) {
                EXPECT_EQ(failure.message(), QStringLiteral("only Combo or CCombo allowed"));
            }
        }
    }
}

TEST(HotKeyComboSupportTest, ModifierComboFollowsCtrlOnPressAndOnRelease)
{
    QWidget parent;
    QComboBox* combo = HotKeyComboSupport::createModifierCombo(&parent);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 2);
    // Starting from "WIN" means that "STRG" can only have come from the key.
    combo->setCurrentIndex(1);
    QTest::keyPress(combo, Qt::Key_Control);
    EXPECT_EQ(combo->currentText(), QStringLiteral("STRG"));
    // Back to "WIN", so the release has to select "STRG" by itself and cannot profit from the
    // press before it.
    combo->setCurrentIndex(1);
    release(combo, Qt::Key_Control);
    EXPECT_EQ(combo->currentText(), QStringLiteral("STRG"));
    // Other keys are the combo's own: the Windows key does not pick "WIN".
    combo->setCurrentIndex(0);
    QTest::keyClick(combo, Qt::Key_Meta);
    EXPECT_EQ(combo->currentText(), QStringLiteral("STRG"));

    // An editable combo without the item loses selection and text.
    QComboBox editable;
    editable.setEditable(true);
    editable.addItem(QStringLiteral("WIN"));
    HotKeyComboSupport::attachModifierListener(&editable);
    // "WIN" is selected first, so the -1 and the empty text below are a real change made by the
    // Ctrl press.
    editable.setCurrentIndex(0);
    QTest::keyPress(&editable, Qt::Key_Control);
    EXPECT_EQ(editable.currentIndex(), -1);
    EXPECT_EQ(editable.currentText(), QString());
}

TEST(HotKeyComboSupportTest, KeyComboTakesSpaceAndFunctionKeysWithoutOpening)
{
    QWidget parent;
    QComboBox* combo = HotKeyComboSupport::createKeyCombo(&parent);
    parent.show();
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->maxVisibleItems(), 10);
    EXPECT_EQ(combo->count(), 52);
    QTest::keyClick(combo, Qt::Key_Space);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Space"));
    // A plain non-editable QComboBox opens its list on Space, and on F4 as well. A hidden view
    // therefore shows that the listener took the key before the combo could act on it.
    EXPECT_FALSE(combo->view()->isVisible());
    QTest::keyClick(combo, Qt::Key_F4);
    EXPECT_EQ(combo->currentText(), QStringLiteral("F4"));
    EXPECT_FALSE(combo->view()->isVisible());
    // No press of F5 comes first, so the step from "F4" to "F5" is the work of the release alone.
    release(combo, Qt::Key_F5);
    EXPECT_EQ(combo->currentText(), QStringLiteral("F5"));
}

} // namespace
