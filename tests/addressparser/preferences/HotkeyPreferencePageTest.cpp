// The hot-key page: loading the stored entry into the controls, the one
// entry OK writes, the capture switch and the tray refresh after OK.

#include "PageHarness.h"
#include "addressparser/preferences/HotkeyPreferencePage.h"
#include "addressparser/preferences/PreferencePageFactory.h"
#include "addressparser/preferences/PreferencesDialog.h"
#include "util/KvException.h"
#include "viewutils/DialogAnswerSeam.h"
#include "hotkey/HotKeyApplicationStore.h"
#include "hotkey/HotKeyPreferenceKeys.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>

namespace {

using Harness = PageHarness<HotkeyPreferencePage>;

void storeEntries(PreferenceStore& store, const QString& parts)
{
    store.setValue(HotKeyPreferenceKeys::kApplicationData,
                   QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<item>") + parts + QStringLiteral("</item>"));
}

QList<HotKeyApplication> stored(const PreferenceStore& store)
{
    EXPECT_EQ(store.getString(HotKeyPreferenceKeys::kApplicationData).count(QStringLiteral("<part")), 1);
    return HotKeyApplicationStore::load(store);
}

TEST(HotkeyPreferencePageTest, FreshStoreShowsNothingChosenAndOkWritesOneEmptyEntry)
{
    Harness h;
    HotkeyPreferencePage& page = h.build();
    EXPECT_FALSE(page.enableBox()->isChecked());
    EXPECT_EQ(page.modifierCombo()->currentIndex(), -1);
    EXPECT_EQ(page.keyCombo()->currentIndex(), -1);
    EXPECT_FALSE(page.modifierCombo()->isEnabled());
    EXPECT_FALSE(page.keyCombo()->isEnabled());
    EXPECT_FALSE(page.captureBox()->isChecked());
    EXPECT_EQ(page.modifierCombo()->count(), 2);
    EXPECT_EQ(page.keyCombo()->count(), 52);
    h.screenshot(QStringLiteral("hotkey_page"));

    ASSERT_TRUE(page.performOk());
    const QList<HotKeyApplication> entries = stored(*h.store);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0], HotKeyApplication(QStringLiteral("_dummy_"), QStringLiteral(""), QStringLiteral(""), false));
    EXPECT_TRUE(h.store->contains(HotKeyPreferenceKeys::kApplicationData));
}

TEST(HotkeyPreferencePageTest, StoredEntryIsShownAndWrittenBackAsItWas)
{
    struct Case {
        const char* parts;
        bool enabled;
        const char* modifier;
        const char* key;
    };
    const Case cases[] = {
        {R"(<part enabled="true" application="_dummy_" modifier="WIN" key="F5"/>)", true, "WIN", "F5"},
        {R"(<part enabled="TRUE" application="_dummy_" modifier="STRG" key="Space"/>)", true, "STRG", "Space"},
        // Empty or unknown names show, and then store, the first item.
        {R"(<part enabled="true" application="_dummy_" modifier="" key=""/>)", true, "STRG", "F1"},
        {R"(<part enabled="false" application="_dummy_" modifier="ALT" key="F13"/>)", false, "STRG", "F1"},
        {R"(<part enabled="true" application="x" modifier=" WIN " key="win"/>)", true, "WIN", "F1"},
        // Of several entries the first counts; OK leaves only that one.
        {R"(<part enabled="true" application="a" modifier="WIN" key="Z"/><part enabled="false" application="b" modifier="STRG" key="A"/>)",
         true, "WIN", "Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts);
        Harness h;
        storeEntries(*h.store, QString::fromUtf8(c.parts));
        HotkeyPreferencePage& page = h.build();
        EXPECT_EQ(page.enableBox()->isChecked(), c.enabled);
        EXPECT_EQ(page.modifierCombo()->isEnabled(), c.enabled);
        EXPECT_EQ(page.keyCombo()->isEnabled(), c.enabled);
        EXPECT_EQ(page.modifierCombo()->currentText(), QString::fromLatin1(c.modifier));
        EXPECT_EQ(page.keyCombo()->currentText(), QString::fromLatin1(c.key));
        ASSERT_TRUE(page.performOk());
        const QList<HotKeyApplication> entries = stored(*h.store);
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries[0], HotKeyApplication(QStringLiteral("_dummy_"), QString::fromLatin1(c.modifier),
                                                QString::fromLatin1(c.key), c.enabled));
    }
}

TEST(HotkeyPreferencePageTest, BoxOffDisablesTheCombosYetOkStoresTheirNames)
{
    Harness h;
    storeEntries(*h.store, QStringLiteral(R"(<part enabled="true" application="_dummy_" modifier="WIN" key="F5"/>)"));
    HotkeyPreferencePage& page = h.build();
    page.enableBox()->click();
    EXPECT_FALSE(page.modifierCombo()->isEnabled());
    EXPECT_FALSE(page.keyCombo()->isEnabled());
    ASSERT_TRUE(page.performOk());
    EXPECT_EQ(stored(*h.store).value(0),
              HotKeyApplication(QStringLiteral("_dummy_"), QStringLiteral("WIN"), QStringLiteral("F5"), false));
    page.enableBox()->click();
    EXPECT_TRUE(page.modifierCombo()->isEnabled());
    EXPECT_TRUE(page.keyCombo()->isEnabled());
}

TEST(HotkeyPreferencePageTest, KeysTypedInTheCombosChooseTheirNames)
{
    Harness h;
    HotkeyPreferencePage& page = h.build();
    page.enableBox()->click();
    h.host.show();
    QTest::keyClick(page.modifierCombo(), Qt::Key_Control);
    EXPECT_EQ(page.modifierCombo()->currentText(), QStringLiteral("STRG"));
    QTest::keyClick(page.keyCombo(), Qt::Key_Space);
    EXPECT_EQ(page.keyCombo()->currentText(), QStringLiteral("Space"));
    EXPECT_FALSE(page.keyCombo()->view()->isVisible());
    QTest::keyClick(page.keyCombo(), Qt::Key_F5);
    EXPECT_EQ(page.keyCombo()->currentText(), QStringLiteral("F5"));
    ASSERT_TRUE(page.performOk());
    EXPECT_EQ(stored(*h.store).value(0),
              HotKeyApplication(QStringLiteral("_dummy_"), QStringLiteral("STRG"), QStringLiteral("F5"), true));
}

TEST(HotkeyPreferencePageTest, CaptureSwitchIsStoredAndTheTrayRefreshedAfterTheEntry)
{
    Harness h;
    h.store->setValue(HotKeyPreferenceKeys::kCaptureEnabled, true);
    QStringList seen;
    HotkeyPreferencePage::setHotKeyStateRefresh([&]() {
        seen << (h.store->getBoolean(HotKeyPreferenceKeys::kCaptureEnabled) ? QStringLiteral("on") : QStringLiteral("off"))
             << QString::number(HotKeyApplicationStore::load(*h.store).size());
    });
    HotkeyPreferencePage& page = h.build();
    EXPECT_TRUE(page.captureBox()->isChecked());
    page.captureBox()->click();
    // Defaults leaves the controls as they are.
    page.performDefaults();
    EXPECT_FALSE(page.captureBox()->isChecked());
    EXPECT_TRUE(h.store->getBoolean(HotKeyPreferenceKeys::kCaptureEnabled));
    ASSERT_TRUE(page.performOk());
    HotkeyPreferencePage::setHotKeyStateRefresh(nullptr);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("off"), QStringLiteral("1")}));
    EXPECT_FALSE(h.store->getBoolean(HotKeyPreferenceKeys::kCaptureEnabled));
}

TEST(HotkeyPreferencePageTest, AFailedRestartIsShownByTheDialogWhichStaysOpen)
{
    ScopedDialogAnswers answers;
    PreferenceStore store;
    PreferencePageFactory::registerClass(QStringLiteral("HotkeyPreferencePage"),
                                         []() { return std::make_unique<HotkeyPreferencePage>(); });
    auto tree = std::make_unique<PreferenceManager>();
    tree->addToRoot(std::make_unique<PreferenceNode>(HotkeyPreferencePage::kNodeId, QStringLiteral("HotKey"),
                                                     QStringLiteral("HotkeyPreferencePage")));
    QStringList steps;
    HotkeyPreferencePage::setHotKeyRestart([&](PreferenceStore* given) {
        steps << (HotKeyApplicationStore::load(*given).value(0).isEnabled() ? QStringLiteral("restart on")
                                                                             : QStringLiteral("restart off"));
        throw KvException(QStringLiteral("the key is taken by another program"));
    });
    HotkeyPreferencePage::setHotKeyStateRefresh([&]() {
        steps << (store.getBoolean(HotKeyPreferenceKeys::kCaptureEnabled) ? QStringLiteral("tray, capture on")
                                                                          : QStringLiteral("tray, capture off"));
    });
    PreferencesDialog dialog(nullptr, std::move(tree), nullptr);
    dialog.setPreferenceStore(&store);
    dialog.createWindow();
    dialog.show();
    auto* page = dynamic_cast<HotkeyPreferencePage*>(dialog.getCurrentPage());
    ASSERT_NE(page, nullptr);
    page->enableBox()->click();
    page->captureBox()->click();
    dialog.okButton()->click();
    HotkeyPreferencePage::setHotKeyRestart(nullptr);
    HotkeyPreferencePage::setHotKeyStateRefresh(nullptr);

    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.requests().front().kind, QStringLiteral("error"));
    EXPECT_TRUE(answers.requests().front().details.contains(QStringLiteral("the key is taken by another program")))
        << answers.requests().front().details.toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    // Everything but the running hot key is in place.
    EXPECT_EQ(steps, (QStringList{QStringLiteral("restart on"), QStringLiteral("tray, capture on")}));
    EXPECT_TRUE(stored(store).value(0).isEnabled());
    EXPECT_TRUE(store.getBoolean(HotKeyPreferenceKeys::kCaptureEnabled));
}

} // namespace
