/*
 * Checks what is kept as XML text: salutation pairs, words to strip from lines, the table of
 * address formats and whole address records. The tests save through the owning class, read back
 * from the memory store or document, and then feed in damaged or incomplete text, which must give
 * empty results and not errors. Address formats take one more step: AddressFormatStore writes the
 * table, AddressFormatter::reload makes it the current one, and applyFormats formats a record's
 * fields and renders them as a block. The last test runs formatting and reloading side by side.
 */
#include "ModelTestSupport.h"

#include "addressparser/model/AddressFormatter.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/model/AddressXmlCodec.h"
#include "addressparser/model/SalutationListStore.h"
#include "addressparser/model/TextRemovalSettings.h"
#include "util/KeyValueXmlStore.h"

#include <atomic>
#include <thread>

using StoredListsTest = ModelTest;

TEST_F(StoredListsTest, SalutationPairsRoundTrip)
{
    // A null half of a pair is left out of the XML as an attribute, which is how it can come back
    // as null.
    SalutationListStore::save({StringPair(QStringLiteral("Mr."), QString()), StringPair(QString(), QStringLiteral("Prof."))},
                              store);
    const QString xml = store.getString(QStringLiteral("address_salutations"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<part salutation=\"Mr.\"/>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<part title=\"Prof.\"/>"))) << xml.toStdString();
    const QList<StringPair> back = SalutationListStore::load(store);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0], StringPair(QStringLiteral("Mr."), QString()));
    EXPECT_EQ(back[1], StringPair(QString(), QStringLiteral("Prof.")));

    // getSalutations trims " Mrs. " and skips both the pair with a null salutation and the one
    // with an empty one, so one of three pairs remains.
    SalutationListStore::save({StringPair(QStringLiteral(" Mrs. "), QStringLiteral("Dr.")), StringPair(QString(), QStringLiteral("Prof.")),
                               StringPair(QStringLiteral(""), QStringLiteral("x"))},
                              store);
    EXPECT_EQ(SalutationListStore::getSalutations(store), QStringList{QStringLiteral("Mrs.")});
    // Text that cannot be parsed loads as an empty list.
    store.setValue(QStringLiteral("address_salutations"), QStringLiteral("<not xml"));
    EXPECT_TRUE(SalutationListStore::load(store).isEmpty());
}

TEST_F(StoredListsTest, TextRemovalBlanksLeadingWords)
{
    // The short constructor makes an entry that is active and ignores case, as the "TEL." row
    // below relies on. "Fax" is case-sensitive and "Handy" is inactive.
    TextRemovalSettings::write({TextRemovalSettings(QStringLiteral(" Tel. ")), TextRemovalSettings(QStringLiteral("Mobil")),
                                TextRemovalSettings(QStringLiteral("Fax"), true, true),
                                TextRemovalSettings(QStringLiteral("Handy"), false, false)},
                               store);
    const QList<TextRemovalSettings> back = TextRemovalSettings::read(store);
    ASSERT_EQ(back.size(), 4);
    // The blanks around " Tel. " are gone after the round trip; otherwise the entry could not
    // match at the start of a line.
    EXPECT_EQ(back[0].getText(), QStringLiteral("Tel."));
    EXPECT_TRUE(back[2].isCaseSensitive());
    EXPECT_FALSE(back[3].isActive());

    // Words are taken off the front until none matches: "Mobil Tel. 0171 2" loses "Mobil", then
    // "Tel.", although the list names them the other way round. A listed word further in stays, as
    // in "Call Tel. 1". "FAX 1" is kept because "Fax" must match in case. When nothing is left,
    // the result is null.
    struct Case { QString in; QString out; } cases[] = {
        {QStringLiteral("TEL. 0123 4567"), QStringLiteral("0123 4567")},
        {QStringLiteral("Mobil Tel. 0171 2"), QStringLiteral("0171 2")},
        {QStringLiteral("Call Tel. 1"), QStringLiteral("Call Tel. 1")},
        {QStringLiteral("  Fax 1"), QStringLiteral("1")},
        {QStringLiteral("FAX 1"), QStringLiteral("FAX 1")},
        {QStringLiteral("Handy 2"), QStringLiteral("Handy 2")},
        {QStringLiteral("Tel. Mobil"), QString()},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        const QString got = TextRemover::removeLeadingTagsOfLine(c.in, store);
        EXPECT_EQ(got, c.out) << c.in.toStdString();
        EXPECT_EQ(got.isNull(), c.out.isNull()) << c.in.toStdString();
    }
    // Lines that are blank, null or used up by the removal drop out of the result, so five lines
    // shrink to the single "1".
    EXPECT_EQ(TextRemover::removeLeadingTags({QStringLiteral(""), QStringLiteral("   "), QString(), QStringLiteral("Fax 1"),
                                              QStringLiteral("Tel.")},
                                             store),
              QStringList{QStringLiteral("1")});

    // A new list is seen without an explicit reset.
    TextRemovalSettings::write({TextRemovalSettings(QStringLiteral("Call"))}, store);
    // "Tel." now stays, because write replaced the earlier list and did not add to it.
    EXPECT_EQ(TextRemover::removeLeadingTagsOfLine(QStringLiteral("Call Tel. 1"), store), QStringLiteral("Tel. 1"));
}

TEST_F(StoredListsTest, TextRemovalFlagListsMayBeShort)
{
    // The lists are texts, active flags and case flags, matched by position. Only "true" in any
    // letter case counts as true; "yes" and "1" read as false. Past the end of a flag list an
    // entry is active and not case-sensitive, which is why e[3] is active while e[1] and e[2] are
    // not.
    const QList<TextRemovalSettings> e = TextRemovalSettings::buildEntries(
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
        {QStringLiteral("TRUE"), QStringLiteral("yes"), QStringLiteral("1")}, {QStringLiteral("True")});
    ASSERT_EQ(e.size(), 4);
    EXPECT_TRUE(e[0].isActive());
    EXPECT_FALSE(e[1].isActive());
    EXPECT_FALSE(e[2].isActive());
    EXPECT_TRUE(e[3].isActive());
    EXPECT_TRUE(e[0].isCaseSensitive());
    EXPECT_FALSE(e[1].isCaseSensitive());
}

TEST_F(StoredListsTest, StoredAddressFormatsAreAppliedAndRendered)
{
    auto splitter = std::make_shared<FakePhoneSplitter>();
    PhoneSplit p;
    // The country code stays null, so the +49 in the phone parameter below has a gap to fill.
    p.areaCode = QStringLiteral("089");
    p.subscriberNumber = QStringLiteral("123 456");
    splitter->table.insert(QStringLiteral("089 123 456"), p);
    ParserServices::setPhoneNumberSplitter(splitter);
    auto finder = std::make_shared<FakeEmailFinder>();
    finder->table.insert(QStringLiteral("mail: anna@example.com"), QStringLiteral("anna@example.com"));
    ParserServices::setEmailAddressFinder(finder);

    FormatTable table;
    // The blanks around this name are deliberate: the table keeps them, yet the city must still be
    // formatted. The unknown name for the company leaves that field as it is.
    table.insert(QStringLiteral("Format_AddressVO_City"), QStringLiteral("  UppercaseFormatter_Uppercase "));
    table.insert(QStringLiteral("Format_AddressVO_Company"), QStringLiteral("no such formatter"));
    table.insert(QStringLiteral("Format_AddressVO_Last_Name"), QStringLiteral("CapitalizeFullFormatter_CapitalizeFully"));
    // The street is formatted under a group key, not under a key of its own field.
    table.insert(QStringLiteral("Format_AddressFieldGroups_Street"), QStringLiteral("UppercaseFormatter_Uppercase"));
    table.insert(QStringLiteral("Format_AddressVO_Phone"), QStringLiteral("Telefon"));
    table.insert(QStringLiteral("FormatParameter_AddressVO_Phone"), QStringLiteral("1;1;1;true;+49"));
    table.insert(QStringLiteral("Format_AddressVO_Email"), QStringLiteral("FirstnameLastnameEmailFormatter_Firstname_Lastname"));
    AddressFormatStore::save(store, table);
    AddressFormatter::reload(store);
    // The table has to survive saving and reloading word for word, with the padded and the unknown
    // formatter names included.
    EXPECT_EQ(AddressFormatter::currentTable(), table);

    AddressVO r;
    r.setCompany(QStringLiteral("acme gmbh"));
    r.setFirst_Name(QStringLiteral("Anna"));
    r.setLast_Name(QStringLiteral("BERG"));
    r.setStreet1(QStringLiteral("hauptstr."));
    r.setstreet1HouseNumber(QStringLiteral("5a"));
    r.setHouse(QStringLiteral("haus b"));
    r.setZip(QStringLiteral("53111"));
    r.setCity(QStringLiteral("bonn"));
    r.setPhone(QStringLiteral("089 123 456"));
    r.setEmail(QStringLiteral("mail: anna@example.com"));
    // The e-mail line shows "Berg", not "BERG", so the last name must be formatted before the
    // e-mail formatter reads it from the record. The street format reaches "hauptstr." but not the
    // house name "haus b" in front of it. The phone parameter "1;1;1;true;+49" turns "089 123 456"
    // into "+49 89/123 456". Every line ends with a blank and a line break.
    const QString block = r.applyFormats(store);
    EXPECT_EQ(block, QStringLiteral("acme gmbh \n"
                                    "Anna Berg \n"
                                    "haus b HAUPTSTR. 5a \n"
                                    "53111 BONN \n"
                                    "+49 89/123 456 \n"
                                    "Anna Berg <anna@example.com> \n"));

    // Nothing stored: nothing formatted, the block is still rendered.
    store.setValue(QStringLiteral("AddressFormat"), QStringLiteral(""));
    AddressFormatter::reload(store);
    AddressVO plain;
    plain.setCity(QStringLiteral("bonn"));
    EXPECT_EQ(plain.applyFormats(store), QStringLiteral("bonn \n"));
    // An empty table is stored as an empty string, not as an XML document without entries.
    AddressFormatStore::save(store, FormatTable());
    EXPECT_EQ(store.getString(QStringLiteral("AddressFormat")), QStringLiteral(""));
}

TEST_F(StoredListsTest, FormatStoreLoadAddsAndReloadReplaces)
{
    FormatTable table;
    table.insert(QStringLiteral("Format_AddressVO_City"), QStringLiteral("x"));
    store.setValue(QStringLiteral("AddressFormat"),
                   QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<item>\n"
                                  "<ENTRY key=\"Format_AddressVO_Email\" value=\"a\"/>\n"
                                  "<ENTRY key=\"Format_AddressVO_Email\" value=\"b\"/>\n</item>"));
    // load merges into the table it is given: the city entry stays and the e-mail entry joins it,
    // making two. The e-mail key occurs twice in the text, and the later value "b" wins.
    AddressFormatStore::load(store, table);
    EXPECT_EQ(table.size(), 2);
    EXPECT_EQ(table.value(QStringLiteral("Format_AddressVO_Email")), QStringLiteral("b"));
    AddressFormatter::reload(store);
    // reload starts from nothing, so only the single stored key remains.
    EXPECT_EQ(AddressFormatter::currentTable().size(), 1);
    // After a reload of broken text the current table is empty; the entries from the reload before
    // are not kept.
    store.setValue(QStringLiteral("AddressFormat"), QStringLiteral("<broken"));
    AddressFormatter::reload(store);
    EXPECT_TRUE(AddressFormatter::currentTable().isEmpty());
}

TEST_F(StoredListsTest, RecordDocumentRoundTrip)
{
    // The fake answers " DE " with blanks for Deutschland, while the record must end up with "DE".
    ParserServices::setCountryIsoLookup(std::make_shared<FakeCountries>());
    AddressVO r;
    // The house name has no place of its own after the round trip: it comes back in front of the
    // street, and getHouse is null.
    r.setHouse(QStringLiteral("Haus B"));
    r.setStreet1(QStringLiteral("Hauptstr."));
    r.setCity(QStringLiteral("Bonn"));
    r.setField(QStringLiteral("Deutschland"), QStringLiteral("AddressVO_Country"));
    r.setCountryISO(QStringLiteral("XX"));
    r.setSourceText(QStringLiteral("  text  "));
    // This field is set on the record but does not come back from the document.
    r.setField(QStringLiteral("DE123"), QStringLiteral("AddressVO_UST_NR"));
    auto back = AddressXmlCodec::fromXml(AddressXmlCodec::toXml(r));
    EXPECT_EQ(back->getStreet1(), QStringLiteral("Haus B Hauptstr."));
    EXPECT_TRUE(back->getHouse().isNull());
    EXPECT_EQ(back->getCity(), QStringLiteral("Bonn"));
    EXPECT_EQ(back->getCountryISO(), QStringLiteral("DE")) << "derived from the country, not stored";
    EXPECT_EQ(back->getSourceText(), QStringLiteral("  text  "));
    EXPECT_TRUE(back->getField(QStringLiteral("AddressVO_UST_NR")).isNull());

    // Builds a document with a single entry by hand, so that fromXml can meet values that toXml
    // might not write.
    auto doc = [](const QString& key, const QString& value) {
        return KeyValueXmlStore::toXml(QList<QPair<QString, QString>>{{key, value}});
    };
    // A line break inside a street becomes a blank. A city is trimmed at its ends only and keeps
    // the break within it.
    EXPECT_EQ(AddressXmlCodec::fromXml(doc(QStringLiteral("AddressVO_street2"), QStringLiteral("Main St.\n12")))->getStreet2(),
              QStringLiteral("Main St. 12"));
    EXPECT_EQ(AddressXmlCodec::fromXml(doc(QStringLiteral("AddressVO_City"), QStringLiteral(" Bad\nHonnef ")))->getCity(),
              QStringLiteral("Bad\nHonnef"));
    // Null, empty, blank and broken input each give a record object whose fields are all null, so
    // callers need no check for a missing record.
    for (const QString& bad : {QString(), QStringLiteral(""), QStringLiteral("   "), QStringLiteral("<item")}) {
        auto empty = AddressXmlCodec::fromXml(bad);
        for (const AddressFieldHolder& h : empty->getHolders())
            EXPECT_TRUE(h.getValue().isNull());
        EXPECT_TRUE(empty->getSourceText().isNull());
    }
}

TEST_F(StoredListsTest, FormattingAndReloadMayRunOnTwoThreadsAtOnce)
{
    FormatTable table;
    table.insert(QStringLiteral("Format_AddressVO_City"), QStringLiteral("UppercaseFormatter_Uppercase"));
    table.insert(QStringLiteral("Format_AddressVO_Phone"), QStringLiteral("Telefon"));
    table.insert(QStringLiteral("FormatParameter_AddressVO_Phone"), QStringLiteral("1;1;0"));
    // The store is filled before the thread starts; after that neither loop writes to it.
    AddressFormatStore::save(store, table);
    // The worker only raises this flag, and the main thread does the check after join.
    std::atomic<bool> wrong{false};
    std::thread formatter([&] {
        for (int i = 0; i < 300; ++i) {
            AddressVO r;
            r.setCity(QStringLiteral("bonn"));
            // No reload comes before the thread starts, so even the first pass must find the
            // stored formats. If a reload exposed an emptied or half-filled table, the city would
            // stay "bonn" in some pass.
            AddressFormatter::formatRecord(store, r);
            if (r.getCity() != QStringLiteral("BONN"))
                wrong = true;
        }
    });
    for (int i = 0; i < 300; ++i)
        AddressFormatter::reload(store);
    // The thread uses store and wrong by reference, so it must end before they go out of scope;
    // destroying a std::thread that is still joinable would also terminate the program.
    formatter.join();
    EXPECT_FALSE(wrong.load());
}
