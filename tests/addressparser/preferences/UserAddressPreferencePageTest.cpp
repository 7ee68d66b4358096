// The user address page: two tabs of fields over the two stored record
// texts.

#include "PageHarness.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/model/AddressXmlCodec.h"
#include "addressparser/preferences/UserAddressPreferencePage.h"

#include <gtest/gtest.h>

namespace {

using Harness = PageHarness<UserAddressPreferencePage>;

// Encodes a default-constructed record with the codec itself, so the expected text follows
// whatever AddressXmlCodec writes for an empty record.
QString emptyRecordXml()
{
    AddressVO empty;
    return AddressXmlCodec::toXml(empty);
}

// Field keys carry the record's prefix: key("Phone") gives "AddressVO_Phone". The spelling and
// case of the name are kept, so "street1" and "Last_Name" must be passed exactly so.
QString key(const char* name)
{
    return QStringLiteral("AddressVO_") + QString::fromLatin1(name);
}

// Walks the keys the panel itself reports, so a panel without fields would pass; the field counts
// are pinned in TheTabsHaveTheirOwnFields. A null and an empty QString compare equal here.
void expectAllEmpty(AddressEditorPanel& panel)
{
    for (const QString& k : panel.fieldKeys())
        EXPECT_EQ(panel.field(k)->text(), QString()) << k.toStdString();
}

TEST(UserAddressPreferencePageTest, FreshStoreShowsEmptyTabsAndOkStoresEmptyRecords)
{
    Harness h;
    UserAddressPreferencePage& page = h.build();
    ASSERT_EQ(page.tabs()->count(), 2);
    EXPECT_EQ(page.tabs()->tabText(0), QStringLiteral("Business Address"));
    EXPECT_EQ(page.tabs()->tabText(1), QStringLiteral("Private Address"));
    expectAllEmpty(page.businessPanel());
    expectAllEmpty(page.privatePanel());
    h.screenshot(QStringLiteral("user_address_page"));
    // OK on an untouched page still writes both keys: each holds an encoded empty record
    // afterwards, not a missing value.
    ASSERT_TRUE(page.performOk());
    EXPECT_EQ(h.store->getString(UserAddressPreferencePage::kBusinessKey), emptyRecordXml());
    EXPECT_EQ(h.store->getString(UserAddressPreferencePage::kPrivateKey), emptyRecordXml());
}

TEST(UserAddressPreferencePageTest, TheTabsHaveTheirOwnFields)
{
    Harness h;
    UserAddressPreferencePage& page = h.build();
    // field() returns nullptr for a key the panel does not have, which is how a field of the other
    // tab shows up here.
    for (const char* businessOnly : {"Company", "Job_Title", "Phone"}) {
        EXPECT_NE(page.businessPanel().field(key(businessOnly)), nullptr) << businessOnly;
        EXPECT_EQ(page.privatePanel().field(key(businessOnly)), nullptr) << businessOnly;
    }
    EXPECT_EQ(page.businessPanel().field(key("Phone_2")), nullptr);
    EXPECT_NE(page.privatePanel().field(key("Phone_2")), nullptr);
    EXPECT_EQ(page.businessPanel().fieldKeys().size(), 20);
    EXPECT_EQ(page.privatePanel().fieldKeys().size(), 18);
}

TEST(UserAddressPreferencePageTest, FieldsAreStoredTrimmedWithTheStreetOnOneLine)
{
    Harness h;
    UserAddressPreferencePage& page = h.build();
    AddressEditorPanel& business = page.businessPanel();
    business.field(key("Last_Name"))->setText(QStringLiteral("  Berg "));
    // Each line break character and the tab turn into one blank, and runs are not collapsed: "\n"
    // gives one blank, "\r\n" gives two, "\t" gives one, hence "Haupt str.  Hof 2" with a double
    // blank.
    business.field(key("street1"))->setText(QStringLiteral("Haupt\nstr.\r\nHof\t2"));
    business.field(key("Country"))->setText(QStringLiteral("Deutschland"));
    business.field(key("Phone"))->setText(QStringLiteral("089 1234"));
    page.privatePanel().field(key("Phone_2"))->setText(QStringLiteral("089 5678"));
    ASSERT_TRUE(page.performOk());

    auto saved = AddressXmlCodec::fromXml(h.store->getString(UserAddressPreferencePage::kBusinessKey));
    EXPECT_EQ(saved->getLast_Name(), QStringLiteral("Berg"));
    EXPECT_EQ(saved->getStreet1(), QStringLiteral("Haupt str.  Hof 2"));
    EXPECT_EQ(saved->getCountry(), QStringLiteral("Deutschland"));
    EXPECT_EQ(saved->getField(key("Phone")), QStringLiteral("089 1234"));
    // A field left empty comes back as a null string, which isNull() tells apart from an empty
    // one.
    EXPECT_TRUE(saved->getFirst_Name().isNull());
    auto home = AddressXmlCodec::fromXml(h.store->getString(UserAddressPreferencePage::kPrivateKey));
    EXPECT_EQ(home->getField(key("Phone_2")), QStringLiteral("089 5678"));
    // Phone exists only on the business tab, so its text must not leak into the private record.
    EXPECT_TRUE(home->getField(key("Phone")).isNull());

    // The next page shows the stored texts again.
    Harness again(h.store);
    // The second harness shares only the store with the first, so what its fields show must have
    // come from the saved texts.
    UserAddressPreferencePage& reloaded = again.build();
    EXPECT_EQ(reloaded.businessPanel().field(key("Last_Name"))->text(), QStringLiteral("Berg"));
    EXPECT_EQ(reloaded.businessPanel().field(key("street1"))->text(), QStringLiteral("Haupt str.  Hof 2"));
    EXPECT_EQ(reloaded.privatePanel().field(key("Phone_2"))->text(), QStringLiteral("089 5678"));
}

TEST(UserAddressPreferencePageTest, StreetFieldShowsTheHouseNameBeforeStreetOne)
{
    AddressVO record;
    record.setHouse(QStringLiteral("Haus Sonne"));
    // setField() takes the value first and the key second; both are strings, so swapping them
    // would still compile.
    record.setField(QStringLiteral("Ringweg"), key("street1"));
    record.setCity(QStringLiteral("Bonn"));
    Harness h;
    // The record is stored before build(), so the page starts from it. House and street1 are two
    // values in the record but share one field, joined by a blank.
    h.store->setValue(UserAddressPreferencePage::kBusinessKey, AddressXmlCodec::toXml(record));
    UserAddressPreferencePage& page = h.build();
    EXPECT_EQ(page.businessPanel().field(key("street1"))->text(), QStringLiteral("Haus Sonne Ringweg"));
    EXPECT_EQ(page.businessPanel().field(key("City"))->text(), QStringLiteral("Bonn"));
    expectAllEmpty(page.privatePanel());
}

TEST(UserAddressPreferencePageTest, DefaultsEmptyTheTabsAndStoreNothing)
{
    AddressVO record;
    record.setCity(QStringLiteral("Bonn"));
    const QString stored = AddressXmlCodec::toXml(record);
    Harness h;
    h.store->setValue(UserAddressPreferencePage::kBusinessKey, stored);
    h.store->setValue(UserAddressPreferencePage::kPrivateKey, stored);
    UserAddressPreferencePage& page = h.build();
    // Shows that the tab was filled, so the empty fields after the click are the button's doing.
    EXPECT_EQ(page.privatePanel().field(key("City"))->text(), QStringLiteral("Bonn"));
    page.defaultsButton()->click();
    expectAllEmpty(page.businessPanel());
    expectAllEmpty(page.privatePanel());
    // Cancel: the dialog drops the page without OK.
    h.page.reset();
    // Compares the raw texts, so even a rewrite of the same record in another form would fail.
    EXPECT_EQ(h.store->getString(UserAddressPreferencePage::kBusinessKey), stored);
    EXPECT_EQ(h.store->getString(UserAddressPreferencePage::kPrivateKey), stored);
}

TEST(UserAddressPreferencePageTest, StoredEmptyOrUnreadableTextShowsEmptyFields)
{
    // Three kinds of bad input: an empty but non-null string, text that is no XML, and XML that
    // breaks off inside a tag. A new harness for each keeps one case from affecting the next.
    for (const QString& text : {QString(QLatin1String("")), QStringLiteral("not a record"), QStringLiteral("<item><broken")}) {
        Harness h;
        h.store->setValue(UserAddressPreferencePage::kBusinessKey, text);
        UserAddressPreferencePage& page = h.build();
        expectAllEmpty(page.businessPanel());
    }
}

} // namespace
