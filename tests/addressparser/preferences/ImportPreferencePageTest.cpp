// The import page, the link that opens it, and the blank page.

#include "PageHarness.h"
#include "addressparser/preferences/BlankPreferencePage.h"
#include "addressparser/preferences/ImportLinkListener.h"
#include "addressparser/preferences/ImportPreferencePage.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

namespace {

using Harness = PageHarness<ImportPreferencePage>;

TEST(ImportPreferencePageTest, FreshStoreShowsRawOnAndGreyedAndKlickTelOff)
{
    // The harness gives the page an empty store of its own, so the values checked below are the
    // ones the page shows when nothing has been stored yet.
    Harness h;
    ImportPreferencePage& page = h.build();
    EXPECT_TRUE(page.rawBox()->isChecked());
    EXPECT_FALSE(page.rawBox()->isEnabled());
    EXPECT_FALSE(page.klickTelBox()->isChecked());
    EXPECT_TRUE(page.klickTelBox()->isEnabled());
    h.screenshot(QStringLiteral("import_page"));
    // A click on the greyed box changes nothing.
    h.host.show();
    // QTest sends the event straight to the widget, so the click does reach the box. Qt ignores
    // mouse input on a disabled widget, and so the mark must still be there afterwards.
    QTest::mouseClick(page.rawBox(), Qt::LeftButton);
    EXPECT_TRUE(page.rawBox()->isChecked());
}

TEST(ImportPreferencePageTest, OkStoresKlickTelAndRefreshesTheInputAreaAfterwards)
{
    Harness h;
    int refreshed = 0;
    bool storedWhenRefreshed = false;
    // The refresh callback is static on the page class and holds references to the locals above.
    // It is therefore cleared again after OK, before those locals go out of scope.
    ImportPreferencePage::setUserFieldAreaRefresh([&]() {
        ++refreshed;
        // Reading the store inside the callback records the order of events: the flag becomes true
        // only if performOk has written the value before it calls the refresh.
        storedWhenRefreshed = h.store->getBoolean(ImportPreferencePage::IMPORT_KLICKTEL_ENABLED);
    });
    ImportPreferencePage& page = h.build();
    page.klickTelBox()->click();
    ASSERT_TRUE(page.performOk());
    ImportPreferencePage::setUserFieldAreaRefresh(nullptr);
    EXPECT_TRUE(h.store->getBoolean(ImportPreferencePage::IMPORT_KLICKTEL_ENABLED));
    // One OK gives one refresh. A second call would leave the counter at 2.
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(storedWhenRefreshed);
    EXPECT_TRUE(page.rawBox()->isChecked());

    // Defaults turn the box off without storing.
    page.defaultsButton()->click();
    EXPECT_FALSE(page.klickTelBox()->isChecked());
    // The store still holds the true from the earlier OK, because the defaults button changes the
    // box and writes nothing.
    EXPECT_TRUE(h.store->getBoolean(ImportPreferencePage::IMPORT_KLICKTEL_ENABLED));
    // The other switches are named but never touched.
    for (const QString& k : {ImportPreferencePage::IMPORT_VCARD_ENABLED,
                             ImportPreferencePage::IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED,
                             ImportPreferencePage::IMPORT_CPD_EXHIBITOR_LIST_ENABLED})
        EXPECT_FALSE(h.store->contains(k)) << k.toStdString();
}

TEST(ImportPreferencePageTest, StoredSwitchIsShown)
{
    Harness h;
    // The value has to be in the store before build, since the page fills its box while its
    // control is being created.
    h.store->setValue(ImportPreferencePage::IMPORT_KLICKTEL_ENABLED, true);
    EXPECT_TRUE(h.build().klickTelBox()->isChecked());
}

TEST(ImportLinkListenerTest, DoubleClickOpensTheImportNode)
{
    QLabel control(QStringLiteral("KlickTel"));
    QStringList opened;
    new ImportLinkListener(&control, [&](const QString& node) { opened << node; });
    control.show();
    // A single click must leave the list empty. Without this check, a listener reacting to a plain
    // press would also pass the double-click check below.
    QTest::mouseClick(&control, Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
    QTest::mouseDClick(&control, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{QStringLiteral("IMPORT")});
}

TEST(BlankPreferencePageTest, ShowsOneEmptyLabelAndChangesNoSetting)
{
    PageHarness<BlankPreferencePage> h;
    h.store->setValue(QStringLiteral("some.setting"), QStringLiteral("kept"));
    BlankPreferencePage& page = h.build();
    const QList<QLabel*> labels = page.getControl()->findChildren<QLabel*>();
    // Stops the test here if the count differs, because labels[0] is read next.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), QString());
    h.screenshot(QStringLiteral("blank_page"));
    page.performDefaults();
    EXPECT_TRUE(page.performOk());
    // Comparing the whole list of names shows that neither defaults nor OK added a key, and the
    // next line shows that the existing value was not rewritten.
    EXPECT_EQ(h.store->preferenceNames(), QStringList{QStringLiteral("some.setting")});
    EXPECT_EQ(h.store->getString(QStringLiteral("some.setting")), QStringLiteral("kept"));
}

} // namespace
